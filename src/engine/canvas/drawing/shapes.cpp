/*
 * Paints boxes, sprites and text by laying pictures from the atlas over quads. Lengths are
 * multiplied by the painter's density to ask for a picture in pixels, and divided by it again to
 * place the quad in units. Rounded boxes, outlines and shadows share PaintCorners, which stretches
 * one corner's picture through PaintSlices, as sliced sprites do with their own. When the painter
 * is pixel exact, most places are first rounded to whole pixels to keep edges sharp.
 */
#include "engine/canvas/drawing/shapes.h"

#include "engine/canvas/atlas/artwork.h"

namespace engine {

namespace {

/// Larger ones are magnified from one of this many pixels.
constexpr float LargestCorner = 256;
constexpr float LargestGlyph = 384;
constexpr float LargestWorldGlyph = 160;
/// Below this many pixels to the em, whole-pixel steps between letters show as uneven spacing.
constexpr float FinelySpacedBelow = 40;
// Limits a small letter to three sideways shifts, 0, 1/3 and 2/3 of a pixel, and so to three
// pictures in the atlas.
constexpr float PenStepsPerPixel = 3;

/// The four lines each way that cut a rectangle into nine, and what of the picture lies on them.
struct Slices {
    // An entry holds the x of an upright line and the y of a level one. Cell (x, y) lies between
    // entries x and x + 1 across, and y and y + 1 upwards.
    std::array<Vec2, 4> at;
    std::array<Vec2, 4> uv;
};

void PaintSlices(Painter& painter, const Bitmap* page, const Slices& slices, const Brush& brush,
                 bool hollow) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The middle of an outline is empty, so its quad would only cost filling.
            if (hollow && x == 1 && y == 1) continue;
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.Quad(cell(slices.at), page, cell(slices.uv), brush);
        }
    }
}

Rect SnappedToPixels(const Painter& painter, const Rect& rect) {
    if (!painter.IsPixelExact()) return rect;
    // Rounding the size apart from the place keeps a moving rectangle from breathing.
    const Vec2 min = glm::round(painter.ToPixels(rect.min));
    // At a density of 1, a width of 5.3 starting at 10.4 spans 10 to 15, and starting at 10.6 it
    // spans 11 to 16. Rounding both ends apart would make it 6 wide, then 5.
    return {painter.FromPixels(min), painter.FromPixels(min + glm::round(rect.Size() * painter.density))};
}

/// Mirrors one corner's picture into all four.
void PaintCorners(Painter& painter, const Rect& rect, float radius, float thickness, bool soft,
                  const Brush& brush) {
    // The corner has to hold the whole thickness of the line and at least one pixel, but two
    // corners must still fit along the shorter side, which has the last word.
    radius = std::min(std::max({radius, thickness, 1 / painter.density}),
                      std::min(rect.Size().x, rect.Size().y) / 2);
    // An empty or inverted rectangle ends up here with a radius of 0 or less.
    if (!(radius > 0)) return;

    // A radius of 10 at a density of 2 takes a picture of 20 pixels, each 0.5 units wide, so a
    // thickness of 3 is asked for as 6 pixels. A radius of 200 would need 400, and takes 256
    // pixels of 0.78 units instead.
    const int pixels = std::max(1, RoundToInt(std::min(radius * painter.density, LargestCorner)));
    const float pixel = radius / static_cast<float>(pixels);
    const AtlasRegion& corner = Artwork::Current().RegionOf(CornerShape{pixels, thickness / pixel, soft});

    const Rect outer = Grown(rect, CornerShape::Margin * pixel);
    const Rect inner = Grown(rect, -radius);
    // The centre of the arc lies a margin's width inside the picture's low corner. Using it for
    // both inner lines stretches the picture's edge along the sides, and running out to uv.max on
    // either side does the mirroring.
    const Vec2 centre = corner.uv.min + corner.uv.Size() / corner.size * Vec2(CornerShape::Margin);
    PaintSlices(
        painter, corner.page,
        {{outer.min, inner.min, inner.max, outer.max}, {corner.uv.max, centre, centre, corner.uv.max}}, brush,
        thickness > 0);
}

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vec2 pen, float size, float outline,
                Color color) {
    // Caps the picture's pixels to the em: a size of 100 gets at most 3.84 pixels to the unit on
    // the screen and 1.6 in the world. The quad below is divided by this same density, so a capped
    // letter keeps its size and is only magnified.
    const float density =
        std::min(painter.density, (painter.onScreen ? LargestGlyph : LargestWorldGlyph) / size);
    GlyphRequest request{glyph.weight, glyph.styled.character, size * density, outline * density};
    if (painter.IsPixelExact()) {
        const float steps = request.size < FinelySpacedBelow ? PenStepsPerPixel : 1;
        const Vec2 pixels = painter.ToPixels(pen);
        // A small letter at pixel 10.4 goes to 10.33: the picture is drawn with a shift of 0.33
        // and its quad stays on whole pixel 10, so it is not blurred. A large one goes to 10 with
        // no shift. The height is rounded to whole pixels for both.
        const float x = std::round(pixels.x * steps) / steps;
        request.shift = x - std::floor(x);
        pen = painter.FromPixels({std::floor(x), std::round(pixels.y)});
    }
    const AtlasRegion& region = Artwork::Current().RegionOf(request);
    const Vec2 corner = pen + region.offset / density;
    painter.Quad({corner, corner + region.size / density}, region, color);
}

void PaintInlineSprite(Painter& painter, const PlacedGlyph& glyph, float size, float alpha) {
    const Sprite sprite = Sprite::Find(glyph.styled.sprite);
    if (!sprite) return;
    const float side = TextLayout::SpriteSize * size;
    // Centres the square on half the height of the capitals, so one taller than they are reaches
    // equally far above and below them.
    const Vec2 corner = glyph.pen + Vec2(0, (FontMetrics::CapitalHeight * size - side) / 2);
    PaintSprite(painter, FittedInto({corner, corner + side}, sprite.Size()), sprite,
                Color::White().WithAlpha(alpha));
}

}  // namespace

Rect Grown(const Rect& rect, float amount) {
    return {rect.min - amount, rect.max + amount};
}

Rect FittedInto(const Rect& rect, Vec2 size) {
    // The tighter direction decides the scale: a size of 20 by 20 in 100 by 50 is scaled by 2.5 to
    // 50 by 50. Both lengths of the size must be above zero.
    const Vec2 half = size * (std::min(rect.Size().x / size.x, rect.Size().y / size.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

void PaintBox(Painter& painter, const Rect& rect, float radius, const Brush& brush) {
    if (radius > 0) {
        const Rect snapped = SnappedToPixels(painter, rect);
        PaintCorners(painter, snapped, radius, 0, false, brush);
        // Between the corners it is solid from side to side.
        painter.Hides({snapped.min + Vec2(0, radius), snapped.max - Vec2(0, radius)}, brush);
        return;
    }

    const AtlasRegion& corner = Artwork::Current().RegionOf(CornerShape{4});
    // Giving the quad a single point in the filled part of the picture paints it in a flat colour,
    // without needing a picture of its own.
    const Vec2 solid = corner.uv.min + corner.uv.Size() / 3.0f;
    painter.Quad(rect, corner.page, {solid, solid}, brush);
    painter.Hides(rect, brush);
}

void PaintBoxOutline(Painter& painter, const Rect& rect, float radius, float thickness, const Brush& brush) {
    // Snaps as a rounded PaintBox does, so the line lies on the edge of a box painted with the
    // same rectangle.
    PaintCorners(painter, SnappedToPixels(painter, rect), radius, thickness, false, brush);
}

void PaintBoxShadow(Painter& painter, const Rect& rect, float radius, float blur, const Brush& brush) {
    // The fade runs from `blur` outside the edge to `blur` inside it, so the corner must be at
    // least twice that wide. A radius of 4 with a blur of 10 takes 20, not 14.
    PaintCorners(painter, Grown(rect, blur), std::max(radius + blur, 2 * blur), 0, true, brush);
}

void PaintSprite(Painter& painter, const Rect& rect, const Sprite& sprite, const Brush& brush,
                 float resolution) {
    painter.Quad(SnappedToPixels(painter, rect),
                 Artwork::Current().RegionOf(sprite, rect.Size() * painter.density * resolution), brush);
}

void PaintSlicedSprite(Painter& painter, const Rect& rect, const Sprite& sprite, float border,
                       const Brush& brush) {
    // The picture is asked for at the sprite's own size, not the rectangle's, so one that grows
    // keeps using the same picture.
    const AtlasRegion& region = Artwork::Current().RegionOf(sprite, sprite.Size() * painter.density);
    const Rect outer = SnappedToPixels(painter, rect);
    const Rect inner = Grown(outer, -std::min({border, outer.Size().x / 2, outer.Size().y / 2}));
    // Taken from the full border even where the inner rectangle had to cap it, so a small
    // rectangle squeezes the frame instead of cropping it.
    const Vec2 frame = region.uv.Size() * border / sprite.Size();
    PaintSlices(painter, region.page,
                {{outer.min, inner.min, inner.max, outer.max},
                 {region.uv.min, region.uv.min + frame, region.uv.max - frame, region.uv.max}},
                brush, false);
}

void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint) {
    const float shrink = layout.Shrink();
    const auto paintOutlines = [&](float drop) {
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (!glyph.styled.sprite.empty()) continue;
            // An outline shows through its fading letter, so it fades the faster.
            const float alpha = paint.outlineColor.a * paint.color.a * paint.color.a * painter.tint.a;
            // The painter applies its tint's alpha once more to each vertex, so the tint counts
            // twice as well: at half tint a quarter of the outline is left.
            PaintGlyph(painter, glyph, glyph.pen - Vec2(0, drop * shrink), glyph.styled.size * shrink,
                       paint.outline * shrink, paint.outlineColor.WithAlpha(alpha));
        }
    };
    // The dropped copy goes first, then the outline, then the letters. Outlining letter by letter
    // would put one letter's outline over its neighbour.
    if (paint.drop > 0) paintOutlines(paint.drop);
    if (paint.outline > 0) paintOutlines(0);

    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const float size = glyph.styled.size * shrink;
        if (!glyph.styled.sprite.empty()) {
            PaintInlineSprite(painter, glyph, size, paint.color.a);
            continue;
        }
        // A letter with a colour of its own keeps it, and takes only the fading from the text.
        const Color color =
            glyph.styled.color ? *glyph.styled.color * Color::White().WithAlpha(paint.color.a) : paint.color;
        PaintGlyph(painter, glyph, glyph.pen, size, 0, color);
    }
}

}  // namespace engine
