#pragma once

#include "engine/animation/animator.h"
#include "game/game.h"

namespace game {

class RaceCharacter;

/// Beside a racer's animator: tells it how the racer moves, jumps and climbs.
class RaceCharacterAnimator final : public Component {
public:
    static void Describe(Type<RaceCharacterAnimator>& type);

    /// An event of the clip that takes the racer over the top of a wall.
    void ClimbingEndTriggered() const { onClimbingEnded.Invoke(); }
    /// 0.5 at the racer's own pace, 1 from one and a half times that.
    float GetForwardAmount() const;

    /// Without one, the racer above this object, if there is any.
    Ref<RaceCharacter> character;
    DesignerEvent<> onClimbingEnded;

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnClimbingStart() { _animator->SetBool("VerticalClimb", true); }
    void OnClimbingEnded() { _animator->SetBool("VerticalClimb", false); }

    Ref<Animator> _animator;
};

}  // namespace game
