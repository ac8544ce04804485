/*
 * Climbs from the program's own path towards the root until a folder holds `assets/shaders`, and
 * throws when even the root has none.
 */
#include "app/assets_folder.h"

#include <stdexcept>

namespace app {

std::filesystem::path AssetsFolder() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe");
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets/shaders")) return folder / "assets";
    }
    throw std::runtime_error("cannot find the folder 'assets' beside the program or above it");
}

}  // namespace app
