/*
 * Connects values of canvas elements to tweens by handing over an owner, a way to read, a way to
 * write and the end value.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

TweenOf<Vec2> AnchoredMove(RectTransform& element, Vec2 end, float seconds) {
    // The lambdas run after this call has returned, so each keeps its own Ref. The owner is the
    // element's transform, not the rect itself.
    const Ref<RectTransform> rect = element;
    return To<Vec2>(
        element.GetTransform(), [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, end, seconds);
}

TweenOf<float> Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

TweenOf<float> Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

TweenOf<Color> Tint(Graphic& graphic, Color end, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

}  // namespace engine::tween
