#pragma once

#include "engine/canvas/atlas/atlas.h"
#include "engine/canvas/atlas/sprite_library.h"
#include "engine/canvas/text/font_metrics.h"

namespace engine {

/// The top right corner of a rounded box, in pixels.
struct CornerShape {
    /// The pixels that a corner's picture has beyond the shape on every side: clear ones outside,
    /// and the start of the straight edges inside.
    static constexpr int Margin = 1;

    int radius = 0;
    float thickness = 0;  ///< Of an outline; 0 fills the box.
    bool soft = false;    ///< Fades over the whole radius, as a shadow does.
};

/// A runtime's sprites, glyphs and corners, each drawn into the atlas at the size it is asked for.
class Artwork {
public:
    /// That of the current runtime.
    static Artwork& Current();

    Artwork();

    SpriteLibrary& Sprites() { return _sprites; }
    FontMetrics& Metrics() { return _metrics; }

    /// The sprite, with at least this many pixels each way where its source has them.
    const AtlasRegion& RegionOf(const Sprite& sprite, Vec2 pixels);
    const AtlasRegion& RegionOf(const GlyphRequest& glyph);
    const AtlasRegion& RegionOf(const CornerShape& corner);

    /// The sprite on a bitmap of its own, at the size that its drawing gives itself.
    Bitmap PixelsOf(const Sprite& sprite) const {
        return Draw(*sprite._source, CeilToInt(sprite.Size().x), CeilToInt(sprite.Size().y));
    }

    /// Call before a frame is drawn: regions from earlier frames are no longer valid.
    void BeginFrame() { _atlas.Tidy(); }
    /// Frees the pictures drawn so far before the next frame, which draws again what it shows.
    void UnloadUnused() { _atlas.Release(); }
    std::size_t AtlasPages() const { return _atlas.PageCount(); }

private:
    Bitmap Draw(const Sprite::Source& source, int width, int height) const;

    ArtRasterizer* _art;
    SpriteLibrary _sprites;
    FontMetrics _metrics;
    Atlas _atlas;
};

}  // namespace engine
