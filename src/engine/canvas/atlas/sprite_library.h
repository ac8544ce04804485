#pragma once

#include <filesystem>
#include <map>

#include "engine/canvas/atlas/sprite.h"

namespace engine {

class ArtRasterizer;

/// Finds sprites by name, and reads each file once. Only files that were listed below the art folders can
/// be named, so no name leads out of them.
class SpriteLibrary {
public:
    SpriteLibrary(const std::vector<std::filesystem::path>& artFolders, ArtRasterizer* art);

    /// Empty when no sprite has the name, or several have.
    Sprite Find(std::string_view name);
    Sprite FromPixels(Bitmap pixels);

private:
    struct File {
        std::string name;
        std::filesystem::path path;
    };

    Sprite Load(std::string_view name);
    Sprite Number(Sprite::Source source);

    ArtRasterizer* _art;
    std::vector<File> _files;
    std::map<std::string, Sprite, std::less<>> _found;
    std::uint32_t _count = 0;
};

}  // namespace engine
