#pragma once

#include "engine/canvas/widgets.h"
#include "engine/tween/tween_animation.h"
#include "game/running/chest/chest_reward.h"

namespace game {

/// A chest that throws one leg upwards with each spit and lets it vanish again. It counts on a label of its
/// own and needs no window. The end of a location uses `VisualRewardRadial` instead.
class VisualReward final : public ChestReward {
public:
    static void Describe(Type<VisualReward>& type);

    bool LastSpitOut() const { return _spitOutAnimationActive && GetPendingCount() == 0; }
    void UpdateRichText();

private:
    void OnUpdate() override;

    void OnSpitStartAnimation() override;
    void OnItemSpitOut() override;
    void OnSpitAnimationComplete() override;
    void RefreshCounter() override { UpdateRichText(); }

    void TryPlaySpitOut();
    Task ShowLeg(Ref<Transform> leg, bool isLast);

    float minimumTapThreshold = 0.2f;
    Ref<RichText> richTextOnModel;
    Ref<TweenAnimation> tweenAnimationPunch;
    FloatReference moveUpDistanceScalar = 15;
    FloatReference vanishDuration = 3;
    EaseReference vanishEaseType = Ease::OutSine;
    bool waitForComplete = true;  ///< The next spit waits until the last leg has fully appeared.

    Ref<Transform> _legTweenTarget;
    Tween _move;
    Tween _growth;
    bool _spitIsWaiting = false;
};

}  // namespace game
