/*
 * Gathers tween animations, from a list set in content or from the objects below, and marks them
 * as unscaled at start or on request.
 */
#pragma once

#include "engine/tween/tween_animation.h"
#include "game/game.h"

namespace game {

/// Puts tween animations on real time, for windows that are up while the game stands still.
class TweenAnimationsToUnscaled final : public Component {
public:
    static void Describe(Type<TweenAnimationsToUnscaled>& type) {
        type.Field("animations", &TweenAnimationsToUnscaled::animations);
        type.Field("runOnStart", &TweenAnimationsToUnscaled::runOnStart);
        type.Method("SetAllTweensToUpdate", &TweenAnimationsToUnscaled::SetAllTweensToUpdate);
        type.Method("GetTweenAnimationsInChildren", &TweenAnimationsToUnscaled::GetTweenAnimationsInChildren);
    }

    void SetAllTweensToUpdate() {
        for (const Ref<TweenAnimation> animation : animations) animation->SetUnscaled(true);
    }

    // Replaces the whole list, and takes in animations on inactive children too, which a search of
    // active ones would miss.
    void GetTweenAnimationsInChildren() {
        animations = GetObject().GetComponentsInChildren<TweenAnimation>(Inactive::Include);
    }

private:
    void OnStart() override {
        // A list that content has filled is kept. The search has to come before the switch, which
        // would otherwise go through an empty list.
        if (animations.empty()) GetTweenAnimationsInChildren();
        if (runOnStart) SetAllTweensToUpdate();
    }

    std::vector<Ref<TweenAnimation>> animations;
    bool runOnStart = true;
};

}  // namespace game
