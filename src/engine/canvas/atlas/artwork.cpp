/*
 * Turns requests for sprites, glyphs and corners into atlas regions. Each request is packed into a
 * key and looked up, and the picture is made and added on a miss. Drawings, flags and glyphs come
 * from the art device, corners are computed here, and pixel sprites are copied from their source.
 * Without a device an empty picture is added, so the next such request finds its entry.
 */
#include "engine/canvas/atlas/artwork.h"

#include "engine/runtime/runtime.h"

namespace engine {

namespace {

enum class Family : std::uint64_t { Sprite, Glyph, Corner };

constexpr float LargestSprite = 1536;

/// Sizes that differ by less than a quarter of a pixel share a picture.
Atlas::Key KeyOf(Family family, std::uint64_t picture, std::initializer_list<float> sizes) {
    // The family sits above the low 32 bits, so the picture number has to fit below it to stay
    // distinct.
    Atlas::Key key{static_cast<std::uint64_t>(family) << 32 | picture};
    for (const float size : sizes)
        key.size = key.size << 16 | static_cast<std::uint16_t>(RoundToInt(size * 4));
    return key;
}

Bitmap DrawCorner(const CornerShape& corner) {
    const int side = corner.radius + 2 * CornerShape::Margin;
    const auto radius = static_cast<float>(corner.radius);

    Bitmap bitmap{.width = side, .height = side};
    // The arc's centre is at the lower left and y grows upwards, so the rows go in from the top
    // one down.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            // Taken from the middle of the pixel. Clamping at 0 makes the pixels in the left and
            // bottom margin measure straight along one axis, which continues the straight edges.
            const float distance = glm::length(glm::max(Vec2(x, y) + (0.5f - CornerShape::Margin), 0.0f));
            // The half spreads a hard edge over one pixel: with a radius of 8, coverage is 1 at
            // distance 7.5, 0.5 at 8 and 0 at 8.5.
            float coverage =
                corner.soft ? 1 - glm::smoothstep(0.0f, radius, distance) : Clamp01(radius - distance + 0.5f);
            if (corner.thickness > 0) coverage *= Clamp01(distance - (radius - corner.thickness) + 0.5f);
            bitmap.pixels.insert(bitmap.pixels.end(), 4,
                                 static_cast<std::uint8_t>(RoundToInt(coverage * 255)));
        }
    }
    return bitmap;
}

}  // namespace

Artwork& Artwork::Current() {
    static RunLocal<Artwork> artwork;
    return *artwork;
}

// The device pointer is declared first in the class, so it is set before the members built from
// it.
Artwork::Artwork() : _art(Runtime::Current().GetDevices().art), _sprites(_art), _metrics(_art) {}

const AtlasRegion& Artwork::RegionOf(const Sprite& sprite, Vec2 pixels) {
    const Sprite::Source& source = *sprite._source;
    // The larger ratio covers both sides and keeps the shape: a 100 by 50 source asked for at 200
    // by 200 is drawn at 400 by 200. The cap holds the longer side to LargestSprite.
    const float scale = std::min(std::max(pixels.x / source.size.x, pixels.y / source.size.y),
                                 LargestSprite / std::max(source.size.x, source.size.y));
    // A source made of pixels is not redrawn, so one region serves it at any size asked for.
    const bool hasOneSize = source.kind == Sprite::Source::Kind::Pixels;
    const Vec2 size = hasOneSize ? source.size : glm::max(glm::round(source.size * scale), 1.0f);

    const Atlas::Key key = KeyOf(Family::Sprite, source.number, {size.x, size.y});
    if (const AtlasRegion* region = _atlas.Find(key)) return *region;
    return _atlas.Add(key, Draw(source, ToInt(size.x), ToInt(size.y)));
}

const AtlasRegion& Artwork::RegionOf(const GlyphRequest& glyph) {
    const Atlas::Key key =
        KeyOf(Family::Glyph, glyph.character << 2 | static_cast<std::uint32_t>(glyph.weight),
              {glyph.size, glyph.outline, glyph.shift});
    if (const AtlasRegion* region = _atlas.Find(key)) return *region;

    const GlyphImage image = _art ? _art->DrawGlyph(glyph) : GlyphImage{};
    // Taking the height off the top gives the lower edge: 10 - 12 = -2.
    return _atlas.Add(key, image.bitmap, {image.left, image.top - image.bitmap.height});
}

const AtlasRegion& Artwork::RegionOf(const CornerShape& corner) {
    const Atlas::Key key =
        KeyOf(Family::Corner, corner.soft, {static_cast<float>(corner.radius), corner.thickness});
    if (const AtlasRegion* region = _atlas.Find(key)) return *region;
    return _atlas.Add(key, DrawCorner(corner));
}

Bitmap Artwork::Draw(const Sprite::Source& source, int width, int height) const {
    if (source.kind == Sprite::Source::Kind::Pixels) return source.pixels;
    if (!_art) return {};
    return source.kind == Sprite::Source::Kind::Flag ? _art->DrawFlag(source.data, width, height)
                                                     : _art->DrawSvg(source.data, width, height);
}

}  // namespace engine
