// The ways in which graphics are painted. Lengths are in the graphic's units.
#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/text/text_layout.h"

namespace engine {

/// A negative amount makes it smaller.
Rect Grown(const Rect& rect, float amount);
/// The largest rectangle with the proportions of `size`, in the middle of `rect`.
Rect FittedInto(const Rect& rect, Vec2 size);

/// A radius of half the shorter side, or more, makes a pill or a disc.
void PaintBox(Painter& painter, const Rect& rect, float radius, const Brush& brush);
/// A line of this thickness along the inside of the box's edge.
void PaintBoxOutline(Painter& painter, const Rect& rect, float radius, float thickness, const Brush& brush);
/// The box with its edge faded over `blur` to either side.
void PaintBoxShadow(Painter& painter, const Rect& rect, float radius, float blur, const Brush& brush);

/// A `resolution` below 1 draws the sprite with that share of the pixels it covers each way, scaled up.
void PaintSprite(Painter& painter, const Rect& rect, const Sprite& sprite, const Brush& brush,
                 float resolution = 1);
/// Keeps a frame of `border` at the sprite's own size, and stretches what is inside it.
void PaintSlicedSprite(Painter& painter, const Rect& rect, const Sprite& sprite, float border,
                       const Brush& brush);

struct TextPaint {
    Color color;
    Color outlineColor;
    float outline = 0;
    float drop = 0;  ///< How far the outline reaches further down, as a shadow.
};

void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint);

}  // namespace engine
