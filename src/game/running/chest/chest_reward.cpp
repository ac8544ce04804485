/*
 * Holds the steps from which a chest's frame logic is built: reading taps, turning them into a
 * fading strength, playing spits and making the legs. Touches set a pending flag, GatherStrength
 * uses it up, and SpeedUpSpit turns the strength into animator speed. The animation's own events,
 * received through the listener, report the end of the intro and the course of each spit. The
 * counts of legs held and thrown decide when the chest is finished.
 */
#include "game/running/chest/chest_reward.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/core/diagnostics/debug_log.h"
#include "game/economy/merging/mergeable_legs.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/chest/chest_animation_event_listener.h"

namespace game {

void ChestReward::Describe(Type<ChestReward>& type) {
    type.Field("startAnimationName", &ChestReward::startAnimationName).Required();
    type.Field("spitAnimationName", &ChestReward::spitAnimationName).Required();
    type.Field("animator", &ChestReward::animator).Required();
    type.Field("chestEventListener", &ChestReward::chestEventListener).Required();
    type.Field("spawnPointParent", &ChestReward::spawnPointParent).Required();
    type.Field("minStepStrength", &ChestReward::minStepStrength);
    type.Field("inputMin", &ChestReward::inputMin);
    type.Field("inputClampToAtTheEnd", &ChestReward::inputClampToAtTheEnd);
    type.Field("linearZeroApproachRate", &ChestReward::linearZeroApproachRate);
    type.Field("onSpitOutEvent", &ChestReward::onSpitOutEvent);
    type.Field("lastAnimationSpitOutComplete", &ChestReward::lastAnimationSpitOutComplete);
    type.Field("inputScalar", &ChestReward::inputScalar);
    type.Field("spitOutUpwardDuration", &ChestReward::spitOutUpwardDuration);
    type.Field("easeUpScaleType", &ChestReward::easeUpScaleType);
    type.Field("useDefaultRotation", &ChestReward::useDefaultRotation);
    type.Field("targetLocalRotationFromEuler", &ChestReward::targetLocalRotationFromEuler);
    type.Field("incrementSizeValue", &ChestReward::incrementSizeValue);
    type.Field("easeUpMoveTweenType", &ChestReward::easeUpMoveTweenType);
    type.Field("autoPassNextStep", &ChestReward::autoPassNextStep);
    type.Field("maxDistanceOfInputStrength", &ChestReward::maxDistanceOfInputStrength);
    type.Method("StartDisplayData", &ChestReward::StartDisplayData);
}

void ChestReward::OnCreate() {
    chestEventListener->onIntroAnimationOver.AddListener({this, &ChestReward::OnIntroAnimationOver});
    chestEventListener->onSpitStartAnimation.AddListener({this, &ChestReward::OnSpitStartAnimation});
    chestEventListener->onItemSpitOut.AddListener({this, &ChestReward::OnItemSpitOut});
    chestEventListener->onSpitAnimationOver.AddListener({this, &ChestReward::OnSpitAnimationComplete});
}

// Mirrors OnCreate: a listener added there needs its removal here, or the event would keep a
// callback into a destroyed chest.
void ChestReward::OnDestroy() {
    if (!chestEventListener) return;
    chestEventListener->onIntroAnimationOver.RemoveListener({this, &ChestReward::OnIntroAnimationOver});
    chestEventListener->onSpitStartAnimation.RemoveListener({this, &ChestReward::OnSpitStartAnimation});
    chestEventListener->onItemSpitOut.RemoveListener({this, &ChestReward::OnItemSpitOut});
    chestEventListener->onSpitAnimationOver.RemoveListener({this, &ChestReward::OnSpitAnimationComplete});
}

bool ChestReward::InitializeWithData(int legsMissing, int previousMaxLevel) {
    // A refused call leaves the chest's earlier contents as they were.
    if (legsMissing <= 0) return false;
    _thingsToThrowTotalCache = legsMissing;
    _previousMaxLevel = previousMaxLevel;
    return true;
}

void ChestReward::StartDisplayData() {
    if (!HasData()) DebugLog::Info("No data Set so there's nothing to reward currently");
    RefreshCounter();
    animator->Play(startAnimationName);
}

void ChestReward::SetThingsThrownOutCountCurrent(int count) {
    // The number still inside follows from this count: with 5 legs and a count of 2,
    // GetPendingCount gives 3.
    _thingsThrownOutCountCurrent = count;
    RefreshCounter();
}

void ChestReward::OnFingerDown(int finger) {
    // The pending flag holds a single tap, so a second finger that lands before GatherStrength
    // runs adds nothing.
    if (_lastFinger == finger || _fingerDownPending) return;
    _lastFinger = finger;
    _fingerDownPending = true;
}

void ChestReward::OnFingerUp(int finger) {
    if (_lastFinger == finger) _lastFinger.reset();
}

void ChestReward::OnSpitStartAnimation() {
    // Each spit begins at normal speed, whatever speed SpeedUpSpit left behind.
    animator->SetSpeed(1);
}

void ChestReward::ListenToFingers() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) OnFingerDown(touch.finger);
        // Checked after the press, so a touch that begins and is already up in the same frame
        // still counts, and its finger is free again at once.
        if (!touch.IsDown()) OnFingerUp(touch.finger);
    }
}

void ChestReward::GatherStrength() {
    if (_inputStrength > 0)
        _inputStrength -= _inputStrength * Clamp01(Time::Delta() * linearZeroApproachRate.Value());
    // Once every leg is out, the strength can only fade.
    if (HasCompletedLinearApproachForNextLevel()) return;
    // The flag is read and cleared first, and the two sources are joined by "or", so a touch that
    // is also reported as a pointer press counts once.
    if (std::exchange(_fingerDownPending, false) || Input::PointerWentDown())
        _inputStrength += minStepStrength.Value();
}

void ChestReward::ClampStrength() {
    // A lower bound above zero keeps the strength from fading out entirely; the upper one limits
    // how much fast tapping can store up.
    _inputStrength = Clamp(_inputStrength, inputMin, maxDistanceOfInputStrength.Value());
}

void ChestReward::SpeedUpSpit() {
    // With inputScalar 2, strength 0 gives speed 1, strength 1 gives 1.5, and 2 or more gives 2.
    // As the divisor, inputScalar must not be zero.
    animator->SetSpeed(1 + (inputScalar - 1) * Clamp01(_inputStrength / inputScalar));
}

void ChestReward::PlaySpit() {
    animator->Play(spitAnimationName);
    // Stays set until the clip's end event reaches OnSpitAnimationComplete.
    _spitOutAnimationActive = true;
}

Ref<Transform> ChestReward::SpawnLeg(int number) {
    // Numbers count from the chest's first leg: with _previousMaxLevel 4, number 0 is catalogue
    // entry 4 and number 2 is entry 6.
    const MergeData& data = CurrentSport().LegsData->Get(_previousMaxLevel + number);
    SceneObject& leg = *MergeData::Template().InstantiateTemplate(spawnPointParent);
    data.Init(leg);
    leg.GetTransform().SetLocalPosition(Vec3(0));
    leg.GetTransform().SetLocalEulerAngles(useDefaultRotation ? Vec3(0) : targetLocalRotationFromEuler);
    leg.SetLayerOfTree(Layer::Named("Default"));

    const Ref<MergeableLegs> mergeable = leg.GetComponent<MergeableLegs>();
    // The component has to hide its own visuals before it is removed. What is left is a plain
    // model that takes no part in merging.
    mergeable->DeactivateVisualElementsForRewards();
    mergeable->SetEnabled(false);
    mergeable->DestroyComponent();
    leg.SetActive(false);
    return leg.GetTransform();
}

Tween ChestReward::Grow(Transform& leg) const {
    // The final scale is worked out from the leg's scale at the time of the call: 1 becomes 6 with
    // the default factor. A second call on a grown leg would multiply again, to 36.
    return tween::Scale(leg, leg.LocalScale() * incrementSizeValue.Value(), spitOutUpwardDuration.Value())
        .From(Vec3(0))
        .SetEase(easeUpScaleType.Value());
}

}  // namespace game
