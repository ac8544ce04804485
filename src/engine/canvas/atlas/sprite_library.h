#pragma once

#include <map>

#include "engine/canvas/atlas/sprite.h"

namespace engine {

class ArtRasterizer;

/// Finds sprites by name, and reads each file once.
class SpriteLibrary {
public:
    explicit SpriteLibrary(ArtRasterizer* art) : _art(art) {}

    /// Empty when no sprite has the name, or several have.
    Sprite Find(std::string_view name);
    Sprite FromPixels(Bitmap pixels);

private:
    Sprite Load(std::string_view name);
    Sprite Number(Sprite::Source source);

    ArtRasterizer* _art;
    std::map<std::string, Sprite, std::less<>> _found;
    std::uint32_t _count = 0;
};

}  // namespace engine
