/*
 * Finds anchors by object name in a dictionary that the components fill when created, and tweens
 * other transforms to them.
 */
#include "game/core/variables/transforms.h"

#include "engine/tween/tweens.h"

namespace game {

Ref<Transform> Transforms::GetTransform(std::string_view name) {
    const auto found = _positionsDictionary->find(name);
    return found == _positionsDictionary->end() ? nullptr : found->second;
}

Tween Transforms::MoveTo(std::string_view name, Transform& transformToMove, float duration, float delay,
                         Ease ease, Handler<> onComplete) {
    const Ref<Transform> anchor = GetTransform(name);
    if (!anchor) {
        // Called before this returns, and without waiting for the delay.
        onComplete();
        return {};
    }
    // The target is read once, so an anchor that moves later is not followed.
    return tween::Move(transformToMove, anchor->Position(), duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete(std::move(onComplete));
}

}  // namespace game
