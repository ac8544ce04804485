/*
 * Paints a picture or a plain box into the image's rectangle, in stages. `Paint` decides whether
 * there is anything to show and cuts it to the fill amount, and `PaintWhole` then stacks the
 * layers from back to front: shadow, lip, face, gloss, border. The order matters, since each layer
 * counts on the next to cover what it leaves untidy. The face, the lip and the silhouette go
 * through `PaintShape`, so they share one outline.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/canvas/drawing/shapes.h"

namespace engine {

namespace {

constexpr float LipDarkness = 0.3f;
constexpr float GlossAlpha = 0.3f;
constexpr Color ShadowColor{0.08f, 0.09f, 0.22f, 0.35f};

/// Its weak channels fade the most, which keeps a darker colour from turning muddy.
Color Darker(Color color, float amount) {
    // Squaring takes more from a weak channel: red at 0.8 becomes 0.16, a fifth of it, while 0.2
    // becomes 0.01, a twentieth. Alpha is left as it was, and an `amount` of 0 gives the colour
    // back unchanged.
    const Color deep{color.r * color.r / 4, color.g * color.g / 4, color.b * color.b / 3, color.a};
    return Lerp(color, deep, amount);
}

Vec2 DirectionOf(Fill fill) {
    switch (fill) {
        case Fill::Left: return {-1, 0};
        case Fill::Up: return {0, 1};
        case Fill::Down: return {0, -1};
        default: return {1, 0};
    }
}

// The normal points to the side that stays; all the cuts below rely on that.
HalfPlane Through(Vec2 point, Vec2 normal) {
    return {normal, glm::dot(normal, point)};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Alias("image");
    type.Field("sprite", &Image::sprite).Main();
    type.Field("stretch", &Image::stretch);
    type.Field("slice", &Image::slice);
    type.Field("resolution", &Image::resolution);
    type.Field("radius", &Image::radius);
    type.Field("ring", &Image::ring);
    type.Field("lip", &Image::lip);
    type.Field("gloss", &Image::gloss);
    type.Field("shade", &Image::shade);
    type.Field("gradient", &Image::gradient);
    type.Field("border", &Image::border);
    type.Field("borderColor", &Image::borderColor);
    type.Field("shadow", &Image::shadow);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Method("SetSprite", &Image::SetSprite);
    type.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter) {
    const Rect rect = LocalRect();
    // Without a sprite the image is a box, so the flag is what tells a box from an image whose
    // sprite was taken away.
    if (!sprite && _spriteWasSet) return;
    // Asked as "not positive", so a NaN in the amount or the size ends here too.
    if (!(fillAmount > 0 && rect.Size().x > 0 && rect.Size().y > 0)) return;

    if (fillAmount >= 1) {
        PaintWhole(painter, rect);
    } else if (fill == Fill::Radial) {
        PaintRadialPart(painter, rect);
    } else {
        PaintStraightPart(painter, rect);
    }
}

// Draws the full shape into the rectangle it is given, whatever the fill amount, and without the
// other layers.
void Image::PaintSilhouette(Painter& painter, const Rect& rect, Color ink) {
    PaintShape(painter, rect, ink);
}

// A single cut can leave no less than a half turn, so the part is put together from halves. At
// 0.75 the right half is painted whole; the hand then points left, its normal is (0, -1), and the
// left half keeps only its lower quarter. Up to 0.5 only the right half is painted, cut by the
// hand.
void Image::PaintRadialPart(Painter& painter, const Rect& rect) {
    const float angle = fillAmount * 2 * Pi;
    const HalfPlane beforeHand = Through(rect.Center(), {-std::cos(angle), std::sin(angle)});
    const auto paintWhole = [&] { PaintWhole(painter, rect); };

    const bool pastHalf = fillAmount > 0.5f;
    if (pastHalf) painter.Cut(Through(rect.Center(), {1, 0}), paintWhole);
    painter.Cut(Through(rect.Center(), {pastHalf ? -1 : 1, 0}), [&] { painter.Cut(beforeHand, paintWhole); });
}

void Image::PaintStraightPart(Painter& painter, const Rect& rect) {
    const Vec2 direction = DirectionOf(fill);
    // At 0.25, a bar 200 wide that fills to the right ends 50 left of the centre, which is 50 from
    // its left edge.
    const Vec2 end = rect.Center() + direction * rect.Size() * (fillAmount - 0.5f);

    // A rounded box gets shorter and keeps its round end, until it is no longer than its corners.
    Rect painted = rect;
    // A sprite keeps its full rectangle and is uncovered by the cut, as a shorter rectangle would
    // squeeze or shrink it.
    if (!sprite) {
        // With radius 20, a 200 by 40 bar cannot get shorter than 40. At 0.1 it would be 20 long,
        // so `missing` stops at 160 and the cut below takes off the rest.
        const float corners = std::min({2 * radius, rect.Size().x, rect.Size().y});
        const Vec2 missing = direction * glm::min(rect.Size() * (1 - fillAmount), rect.Size() - corners);
        painted = {rect.min - glm::min(missing, 0.0f), rect.max - glm::max(missing, 0.0f)};
    }
    painter.Cut(Through(end, -direction), [&] { PaintWhole(painter, painted); });
}

void Image::PaintWhole(Painter& painter, Rect rect) {
    // The camera's picture stands in for every layer, so neither shadow, lip nor border is drawn
    // with it.
    if (_renderTexture != 0) return painter.TextureQuad(rect, _renderTexture, color);

    // A pressed button's face has come down, while its lip stays on the ground.
    const float sunk = std::min(lip, painter.pressDepth);
    // The face's lower edge stays `lip` above the original one however deep the press; only the
    // lip between them gets shorter. With a lip of 8 and a press of 3, 5 of it is left. The
    // minimum above keeps it from going negative.
    rect.min.y += sunk;
    const Rect face{rect.min + Vec2(0, lip - sunk), rect.max};

    if (shadow > 0) {
        const Vec2 drop{0, shadow / 2};
        PaintBoxShadow(painter, {rect.min - drop, rect.max - drop}, radius, shadow,
                       ShadowColor.WithAlpha(ShadowColor.a * color.a));
    }
    if (lip > sunk) PaintLip(painter, rect, lip - sunk);
    // The gradient's alpha is multiplied by the colour's, so that fading the image fades both ends
    // alike.
    const Color bottom = gradient ? gradient->WithAlpha(gradient->a * color.a) : Darker(color, shade);
    // Ending under the border keeps the face from showing as a fringe around it.
    PaintShape(painter, Grown(face, -border / 2), {color, bottom, face});
    if (gloss > 0) PaintGloss(painter, face);
    // Drawn around `rect`, not `face`, so the border takes in the lip as well.
    if (border > 0) PaintBoxOutline(painter, rect, radius, border, borderColor);
}

// A sprite goes before `ring` and `radius`, and `slice` before `stretch`. `resolution` reaches
// only a sprite that is not sliced.
void Image::PaintShape(Painter& painter, const Rect& rect, const Brush& brush) const {
    if (sprite && slice > 0) {
        PaintSlicedSprite(painter, rect, sprite, slice, brush);
    } else if (sprite) {
        PaintSprite(painter, stretch ? rect : FittedInto(rect, sprite.Size()), sprite, brush, resolution);
    } else if (ring > 0) {
        PaintBoxOutline(painter, rect, radius, ring, brush);
    } else {
        PaintBox(painter, rect, radius, brush);
    }
}

void Image::PaintLip(Painter& painter, const Rect& rect, float height) const {
    // The face hides the rest, and a large panel is not worth filling twice.
    painter.Cut(Through(rect.min + height + radius, {0, -1}), [&] {
        PaintShape(painter, {rect.min, rect.max - Vec2(0, height)},
                   Darker(gradient.value_or(color), LipDarkness).WithAlpha(color.a));
    });
}

void Image::PaintGloss(Painter& painter, const Rect& face) const {
    const float shorterSide = std::min(face.Size().x, face.Size().y);
    const float inset = shorterSide * 0.07f;
    const Rect inner = Grown(face, -inset);
    const Rect band{{inner.min.x, inner.max.y - shorterSide * 0.45f}, inner.max};
    const Color light = Color::White().WithAlpha(GlossAlpha * gloss * color.a);
    // On a pill the band's corners are tighter than the face's, so it has to stand back from them.
    const float corner = std::max(0.0f, std::min(radius, shorterSide / 2) - inset);
    // On a 200 by 40 pill the inset is 2.8, the corner 17.2 and half the band 9, so each end moves
    // in by 8.2 * 0.6 = 4.92. With radius 10 the corner of 7.2 fits, and nothing moves.
    const Vec2 back{std::max(0.0f, corner - band.Size().y / 2) * 0.6f, 0};
    PaintBox(painter, {band.min + back, band.max - back}, corner,
             {light, light.WithAlpha(light.a / 4), band});
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Image>();
    type.Alias("sprite");
    // Reaches the painting through `LocalRect`, which puts the object's origin in the middle.
    type.Field("size", &SpriteRenderer::size);
}

}  // namespace engine
