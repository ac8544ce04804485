/*
 * Scatters a floating text around a point, plays its animations and then returns it to its pool.
 */
#include "game/ui/overlays/wandering_text.h"

#include "engine/canvas/graphics/rich_text.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/tween/tween_animation.h"

namespace game {

void WanderingText::Describe(Type<WanderingText>& type) {
    type.Field("richText", &WanderingText::richText).Required();
    type.Field("tweens", &WanderingText::tweens);
    type.Field("randomXRange", &WanderingText::randomXRange);
    type.Field("randomYRange", &WanderingText::randomYRange);
}

void WanderingText::OnCreate() {
    // Kept so that SetPosition can undo a colour change left from an earlier use.
    _initialColor = richText->GetColor();
    if (tweens.empty()) tweens = GetObject().GetComponentsInChildren<TweenAnimation>();
}

void WanderingText::SetPosition(Vec3 worldPoint, const Camera& camera) {
    // One random source serves all the texts, so they draw from a single run of numbers.
    static RunLocal<RandomSource> scatter;
    const float x = scatter->Range(randomXRange.x, randomXRange.y);
    const float y = scatter->Range(randomYRange.x, randomYRange.y);

    richText->SetColor(_initialColor);
    Transform& place = GetTransform();
    place.SetPosition({Vec2(camera.WorldToScreenPoint(worldPoint)), 0});
    // Added in local units after the screen placement: with the default ranges the text lands up
    // to 80 units off on each axis.
    place.SetLocalPosition(place.LocalPosition() + Vec3(x, y, 0));
}

void WanderingText::SetText(std::string_view text) {
    richText->SetText(text);
}

Task WanderingText::CompleteAfterSomeTime() {
    // All start before the first wait, so they play together: animations of 1 and 3 seconds take
    // 3, not 4.
    for (const auto animation : tweens) animation->Restart();
    for (const auto animation : tweens) {
        const Tween playing = animation->GetTween();
        co_await playing;
    }
    // The pool may be gone by the time the animations end; the text then isn't released.
    if (const auto home = pool.lock()) home->Release(this);
}

}  // namespace game
