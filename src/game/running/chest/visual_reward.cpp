/*
 * Throws legs out of a chest one at a time, as fast as the gathered tap strength asks for them.
 * OnUpdate requests a spit through TryPlaySpitOut; the start hook spawns a leg into
 * _legTweenTarget, and the item hook takes it, counts it and starts ShowLeg. A spit requested
 * while the last leg still grows is noted in _spitIsWaiting, and ShowLeg requests it again
 * afterwards.
 */
#include "game/running/chest/visual_reward.h"

#include "engine/tween/tweens.h"
#include "game/core/diagnostics/debug_log.h"

namespace game {

void VisualReward::Describe(Type<VisualReward>& type) {
    type.Base<ChestReward>();
    type.Field("minimumTapThreshold", &VisualReward::minimumTapThreshold);
    type.Field("richTextOnModel", &VisualReward::richTextOnModel).Required();
    type.Field("tweenAnimationPunch", &VisualReward::tweenAnimationPunch).Required();
    type.Field("moveUpDistanceScalar", &VisualReward::moveUpDistanceScalar);
    type.Field("vanishDuration", &VisualReward::vanishDuration);
    type.Field("vanishEaseType", &VisualReward::vanishEaseType);
    type.Field("waitForComplete", &VisualReward::waitForComplete);
}

void VisualReward::UpdateRichText() {
    richTextOnModel->SetText(std::to_string(GetPendingCount()));
    tweenAnimationPunch->Restart();
}

void VisualReward::OnUpdate() {
    ListenToFingers();
    if (!_introOver) return;
    GatherStrength();
    if (_inputStrength >= minimumTapThreshold) {
        if (_spitOutAnimationActive) SpeedUpSpit();
        TryPlaySpitOut();
    }
    // Here each tap acts alone.
    if (inputClampToAtTheEnd) _inputStrength = inputMin;
}

void VisualReward::TryPlaySpitOut() {
    if (_spitOutAnimationActive || GetPendingCount() <= 0) return;
    _spitIsWaiting = waitForComplete && _growth.IsActive();
    if (_spitIsWaiting) return;
    // The move may outlast the growth, so it is cut even when waitForComplete has held this spit
    // back.
    _move.Kill();
    _growth.Kill();
    PlaySpit();
}

void VisualReward::OnSpitStartAnimation() {
    ChestReward::OnSpitStartAnimation();
    if (LastSpitOut()) DebugLog::Info("Should be last");
    // The count so far is the new leg's index; it rises only in OnItemSpitOut.
    if (GetPendingCount() > 0) _legTweenTarget = SpawnLeg(ThingsThrownOutCountCurrent());
}

void VisualReward::OnItemSpitOut() {
    ChestReward::OnItemSpitOut();
    // Emptying the field means a second call without a new leg counts nothing.
    const Ref<Transform> leg = std::exchange(_legTweenTarget, {});
    if (!leg) return;
    SetThingsThrownOutCountCurrent(ThingsThrownOutCountCurrent() + 1);
    // The last-leg test needs the raised count, and is passed as a value because later spits can
    // change it while ShowLeg is suspended.
    ShowLeg(leg, HasCompletedLinearApproachForNextLevel()).Start();
}

void VisualReward::OnSpitAnimationComplete() {
    ChestReward::OnSpitAnimationComplete();
    if (autoPassNextStep) TryPlaySpitOut();
}

Task VisualReward::ShowLeg(Ref<Transform> leg, bool isLast) {
    leg->GetObject().SetActive(true);
    _move = tween::Move(*leg, spawnPointParent->Up() * moveUpDistanceScalar.Value(),
                        spitOutUpwardDuration.Value())
                .Relative()
                .SetEase(easeUpMoveTweenType.Value());
    _growth = Grow(*leg);
    co_await _growth;
    if (_spitIsWaiting) TryPlaySpitOut();
    co_await tween::Scale(*leg, Vec3(0), vanishDuration.Value()).SetEase(vanishEaseType.Value());
    if (isLast) lastAnimationSpitOutComplete.Invoke();
}

}  // namespace game
