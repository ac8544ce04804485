/*
 * Lays out a label's text when it is painted or measured, and keeps the result until something it
 * depends on changes. Painting and measuring ask for different boxes, so each has its own cache;
 * with a shared one they would keep throwing out each other's layout.
 */
#include "engine/canvas/graphics/rich_text.h"

#include "engine/canvas/atlas/artwork.h"
#include "engine/canvas/drawing/shapes.h"

namespace engine {

void RichText::Describe(Type<RichText>& type) {
    type.Base<Graphic>();
    type.Alias("text");
    type.Field("text", &RichText::text).Main();
    type.Field("fontSize", &RichText::fontSize);
    type.Field("font", &RichText::font);
    type.Field("alignment", &RichText::alignment);
    type.Field("wrap", &RichText::wrap);
    type.Field("fit", &RichText::fit);
    type.Field("outline", &RichText::outline);
    type.Field("drop", &RichText::drop);
    type.Field("outlineColor", &RichText::outlineColor);
    type.Method("SetText", &RichText::SetText);
}

void RichText::SetText(std::string_view value) {
    text = value;
}

Vec2 RichText::PreferredSize() {
    const float width = wrap ? LocalRect().Size().x : 0;
    // The box has no height and nothing shrinks, so the answer does not depend on the label's
    // present height.
    const Vec2 size = LayOut(_measured, {{0, 0}, {width, 0}}, false).Size();
    return {wrap ? width : size.x, size.y};
}

Rect RichText::PaintedRect() {
    const Rect box = LocalRect();
    // An empty rectangle tells callers that there is nothing to see, as `Paint` draws nothing in
    // the same cases.
    if (text.empty() || !(fontSize > 0)) return {box.Center(), box.Center()};
    const Vec2 size = LayOut(_painted, box, fit).Size();
    // A text 120 wide, centred in a box of 200, starts 40 from its left edge.
    const Vec2 min = box.min + (box.Size() - size) * ToFractions(alignment);
    return {min, min + size};
}

void RichText::Paint(Painter& painter) {
    if (text.empty() || !(fontSize > 0)) return;
    PaintText(painter, LayOut(_painted, LocalRect(), fit), {color, outlineColor, outline, drop});
}

const TextLayout& RichText::LayOut(CachedLayout& cache, const Rect& box, bool shrinks) {
    // Comparing here catches a new text however it was set, and setting the same one again costs
    // no layout. Both caches must go, since they share `_laidOutText`.
    if (_laidOutText != text) {
        _laidOutText = text;
        _painted.valid = _measured.valid = false;
    }
    // The colours and `drop` are not part of the style, so changing them does not lay the text out
    // again.
    const TextStyle style{fontSize, font, alignment, outline, wrap, shrinks};
    if (!cache.valid || cache.style != style || cache.box != box) {
        cache.layout.Arrange(_laidOutText, style, box, Artwork::Current().Metrics());
        cache.style = style;
        cache.box = box;
        cache.valid = true;
    }
    return cache.layout;
}

}  // namespace engine
