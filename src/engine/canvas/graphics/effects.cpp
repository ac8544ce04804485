/*
 * Paints a moving shine over a graphic, and an outline behind it, by having the graphic paint its
 * silhouette in another colour. TreePainter calls the effects around the graphic's own Paint, with
 * the painter already set for it.
 */
#include "engine/canvas/graphics/effects.h"

#include "engine/canvas/drawing/painter.h"
#include "engine/runtime/time.h"

namespace engine {

void Shine::Describe(Type<Shine>& type) {
    type.Field("duration", &Shine::duration);
    type.Field("pause", &Shine::pause);
    type.Field("width", &Shine::width);
    type.Field("brightness", &Shine::brightness);
}

void Shine::OnEnable() {
    _enabledAt = Time::RealNow();
}

void Shine::PaintInFront(Painter& painter, Graphic& graphic) {
    // With the default times a round takes 2.3 seconds: at 0.35 the band is halfway, and from 0.7
    // on progress is at least 1 and nothing is painted.
    const float progress =
        Repeat(static_cast<float>(Time::RealNow() - _enabledAt), duration + pause) / duration;
    if (!(progress < 1)) return;

    constexpr Vec2 Across{0.894f, -0.447f};
    const Rect rect = graphic.LocalRect();
    // Half the rectangle's extent along the slant, plus the width, so the bands start and end
    // outside it.
    const float reach = glm::dot(glm::abs(Across), rect.Size()) / 2 + width;
    const float middle = glm::dot(Across, rect.Center()) + Lerp(-reach, reach, progress);
    const auto paintBand = [&](float from, float to) {
        // Two cuts facing each other leave just the strip between `from` and `to`.
        painter.Cut({Across, middle + from * width}, [&] {
            painter.Cut({-Across, -(middle + to * width)}, [&] {
                graphic.PaintSilhouette(painter, rect,
                                        Color::White().WithAlpha(brightness * graphic.Alpha()));
            });
        });
    };

    painter.additive = true;
    paintBand(-1, -0.7f);
    paintBand(-0.4f, 0.6f);
    // The painter goes on to other graphics, which would otherwise turn into light.
    painter.additive = false;
}

void ImageOutline::Describe(Type<ImageOutline>& type) {
    type.Field("color", &ImageOutline::color);
    type.Field("width", &ImageOutline::width);
}

void ImageOutline::PaintBehind(Painter& painter, Graphic& graphic) {
    constexpr int Copies = 8;
    const Rect rect = graphic.LocalRect();
    for (int i = 0; i < Copies; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Copies;
        // Eight copies, 45 degrees apart; the graphic painted over them leaves only their rims in
        // sight.
        const Vec2 offset = width * Vec2(std::cos(angle), std::sin(angle));
        graphic.PaintSilhouette(painter, {rect.min + offset, rect.max + offset},
                                color.WithAlpha(color.a * graphic.Alpha()));
    }
}

}  // namespace engine
