#pragma once

#include <filesystem>

namespace app {

/// The folder `assets` beside the program, or the nearest one above it, as in a source tree.
std::filesystem::path AssetsFolder();

}  // namespace app
