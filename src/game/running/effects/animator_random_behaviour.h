#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "game/game.h"

namespace game {

/// On entering its state, goes on to one of a list of states at random, or stays if it draws its own.
class AnimatorRandomBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<AnimatorRandomBehaviour>& type) {
        type.Field("animatorController", &AnimatorRandomBehaviour::animatorController);
        type.Field("crossfadeTime", &AnimatorRandomBehaviour::crossfadeTime);
        type.Field("statesNames", &AnimatorRandomBehaviour::statesNames).Required();
    }

    void OnStateEnter(Animator& animator, const std::string& state) override {
        const std::string& drawn = statesNames.at(Random().Range(0, static_cast<int>(statesNames.size())));
        if (drawn != state) animator.CrossFade(drawn, crossfadeTime);
    }

private:
    Ref<AnimatorController> animatorController;  ///< For designers: where the states are.
    float crossfadeTime = 0.1f;
    std::vector<std::string> statesNames;
};

}  // namespace game
