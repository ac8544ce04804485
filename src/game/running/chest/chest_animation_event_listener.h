/*
 * Passes each animation callback straight on to a matching event and keeps no state, so that the
 * chest's logic needs to know only these events and not the clips.
 */
#pragma once

#include "game/game.h"

namespace game {

/// Stands beside the chest's animator, and turns the events of its clips into designer events.
class ChestAnimationEventListener final : public Component {
public:
    static void Describe(Type<ChestAnimationEventListener>& type) {
        using Self = ChestAnimationEventListener;
        type.Field("onIntroCameraShake", &Self::onIntroCameraShake);
        type.Field("onIntroAnimationOver", &Self::onIntroAnimationOver);
        type.Field("onSpitStartAnimation", &Self::onSpitStartAnimation);
        type.Field("onItemSpitOut", &Self::onItemSpitOut);
        type.Field("onSpitAnimationOver", &Self::onSpitAnimationOver);
        type.Method("OnCameraShake", &Self::OnCameraShake);
        type.Method("OnIntroEnd", &Self::OnIntroEnd);
        type.Method("SpitStart", &Self::SpitStart);
        type.Method("Spit", &Self::Spit);
        type.Method("SpitEnd", &Self::SpitEnd);
    }

    void OnCameraShake() { onIntroCameraShake.Invoke(); }
    void OnIntroEnd() { onIntroAnimationOver.Invoke(); }
    // A spit's clip sends all three, in this order.
    void SpitStart() { onSpitStartAnimation.Invoke(); }
    // Falls between the start and the end of a spit, so the chest still counts the spit as active
    // when the leg comes out.
    void Spit() { onItemSpitOut.Invoke(); }
    void SpitEnd() { onSpitAnimationOver.Invoke(); }

    // ChestReward subscribes to the other four events but not to this one, so a shake has no
    // effect on its state.
    DesignerEvent<> onIntroCameraShake;
    DesignerEvent<> onIntroAnimationOver;
    DesignerEvent<> onSpitStartAnimation;
    DesignerEvent<> onItemSpitOut;
    // ChestReward clears its active flag on this event, so a spit counts as running until it
    // arrives.
    DesignerEvent<> onSpitAnimationOver;
};

}  // namespace game
