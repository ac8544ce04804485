/*
 * Throws legs in groups, one group for each entry of countSplitter. InitializeWithData spawns all
 * of them up front; OnUpdate turns taps or the timer into spits, and each spit's item hook starts
 * ThrowGroup, which runs one ThrowLeg per leg. _currentCountSplit picks the group and moves on
 * only when the whole group has grown. The end is noticed in OnSpitAnimationComplete, which tells
 * the listeners and the window.
 */
#include "game/running/chest/visual_reward_radial.h"

#include "engine/animation/animator.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/economy/formations/radial_formation_placer.h"
#include "game/running/chest/race_chest_window.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void VisualRewardRadial::Describe(Type<VisualRewardRadial>& type) {
    type.Base<ChestReward>();
    type.Field("formationPlacer", &VisualRewardRadial::formationPlacer).Required();
    type.Field("minimumTapTapThreshold", &VisualRewardRadial::minimumTapTapThreshold);
    type.Field("countSplitter", &VisualRewardRadial::countSplitter);
    type.Field("useDelay", &VisualRewardRadial::useDelay);
    type.Field("stepDelayScalar", &VisualRewardRadial::stepDelayScalar);
    type.Field("activateHighlight", &VisualRewardRadial::activateHighlight);
    type.Field("highLightedColor", &VisualRewardRadial::highLightedColor);
    type.Field("hdrColorScaler", &VisualRewardRadial::hdrColorScaler);
    type.Field("targetOutlineWidth", &VisualRewardRadial::targetOutlineWidth);
    type.Field("clickInterval", &VisualRewardRadial::clickInterval);
    type.Field("timer", &VisualRewardRadial::timer);
    type.Field("allowSpeedupAnimation", &VisualRewardRadial::allowSpeedupAnimation);
    type.Method("AutoTap", &VisualRewardRadial::AutoTap);
    type.Method("TryPlaySpitOut", &VisualRewardRadial::TryPlaySpitOut);
    type.Method("DisableRewards", &VisualRewardRadial::DisableRewards);
}

void VisualRewardRadial::OnCreate() {
    ChestReward::OnCreate();
    EventManager::Instance()->RegisterForEvent(events::DisableRewards,
                                               {this, &VisualRewardRadial::DisableRewards});
}

void VisualRewardRadial::OnDestroy() {
    ChestReward::OnDestroy();
    EventManager::UnRegisterForEvent(events::DisableRewards, {this, &VisualRewardRadial::DisableRewards});
}

bool VisualRewardRadial::InitializeWithData(int legsMissing, int previousMaxLevel) {
    if (!ChestReward::InitializeWithData(legsMissing, previousMaxLevel)) return false;
    const auto groups = static_cast<int>(countSplitter.size());
    // Checked before the group sizes are worked out, which divide by this number.
    if (groups == 0) throw std::out_of_range("countSplitter needs at least one group");

    _listOfStuffToThrowOut.assign(groups, {});
    _currentCountSplit = 0;
    int spawned = 0;
    for (auto& group : _listOfStuffToThrowOut) {
        // Eleven legs in three groups give 3 + 2 = 5, then 3 and 3. A spawned count of 0 marks the
        // first group; it stays 0 beyond that only when there are no legs, and then the remainder
        // is 0 too.
        group.resize(legsMissing / groups + (spawned == 0 ? legsMissing % groups : 0));
        for (Ref<Transform>& leg : group) {
            leg = SpawnLeg(spawned++);
            if (activateHighlight) Outline(leg->GetObject());
        }
    }
    return true;
}

void VisualRewardRadial::Outline(SceneObject& leg) const {
    Highlight& effect = *leg.GetComponent<Highlight>();
    effect.glowColor = effect.outlineColor = highLightedColor * hdrColorScaler;
    effect.glowWidth = effect.innerGlowWidth = 0;
    effect.innerGlow = false;
    effect.outlineWidth = targetOutlineWidth;
    effect.SetHighlighted(true);
}

void VisualRewardRadial::OnUpdate() {
    ListenToFingers();
    if (!_introOver) return;
    // Runs before GatherStrength so that the tap it sets is already pending when strength is
    // gathered.
    AutoTap();
    GatherStrength();
    if (_inputStrength >= minimumTapTapThreshold.Value()) {
        if (_spitOutAnimationActive && allowSpeedupAnimation) SpeedUpSpit();
        TryPlaySpitOut();
    }
    if (inputClampToAtTheEnd) ClampStrength();
}

void VisualRewardRadial::AutoTap() {
    // Time counts only once the intro is over, and a real tap does not restart it: from 0 with an
    // interval of 4, the automatic taps begin after 4 seconds of play.
    timer += Time::Delta();
    if (timer >= clickInterval) _fingerDownPending = true;
}

void VisualRewardRadial::TryPlaySpitOut() {
    // _appearTweenActive also guards the group index: a spit during a flight would find the same
    // group again.
    if (!_finished && !_spitOutAnimationActive && !_appearTweenActive) PlaySpit();
}

// Hides thrown and unthrown legs alike but leaves counts and flags as they are.
void VisualRewardRadial::DisableRewards() {
    for (const auto& group : _listOfStuffToThrowOut) {
        for (const Ref<Transform> leg : group) leg->GetObject().SetActive(false);
    }
    animator->Play(spitAnimationName);
}

void VisualRewardRadial::OnIntroAnimationOver() {
    ChestReward::OnIntroAnimationOver();
    _chestWindow = WindowManager::Open<RaceChestWindow>();
}

void VisualRewardRadial::OnItemSpitOut() {
    ChestReward::OnItemSpitOut();
    // After the last group the index equals the size. Such a spit throws nothing, but its end can
    // still finish the chest.
    if (!_finished && _currentCountSplit < _listOfStuffToThrowOut.size()) ThrowGroup().Start();
}

void VisualRewardRadial::OnSpitAnimationComplete() {
    ChestReward::OnSpitAnimationComplete();
    if (_finished || !HasCompletedLinearApproachForNextLevel()) return;
    // Set before the event, so a listener that asks for another spit gets none. The window used
    // below comes from OnIntroAnimationOver, so the chest must not finish before that.
    _finished = true;
    lastAnimationSpitOutComplete.Invoke();
    _chestWindow->SetActiveWhenDone();
}

void VisualRewardRadial::RefreshCounter() {
    // A negative count is not sent, so listeners keep the last number.
    if (GetPendingCount() < 0) return;
    EventManager::Instance()->RaiseEvent<std::string>(events::StringChangeBubble,
                                                      std::to_string(GetPendingCount()));
}

Task VisualRewardRadial::ThrowGroup() {
    const std::vector<Ref<Transform>> group = _listOfStuffToThrowOut[_currentCountSplit];
    // One index serves both lists because InitializeWithData sizes the groups from countSplitter.
    // The placer must return at least one point per leg.
    const std::vector<Vec3> points = formationPlacer->GetRadialPositionsInLocalSpace(
        static_cast<int>(group.size()), countSplitter[_currentCountSplit]);
    RefreshCounter();

    std::vector<TaskHandle> flights;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // With a step of 0.1, the first leg leaves at once and the third after 0.2 seconds.
        const float delay = useDelay ? stepDelayScalar * static_cast<float>(i) : 0;
        flights.push_back(ThrowLeg(group[i], points[i], delay).Start());
    }
    // No co_await stands between the first start and this line, so no update slips in before the
    // flag is up.
    _appearTweenActive = true;
    // All flights are already running, so this lasts as long as the slowest one, not their sum.
    for (const TaskHandle flight : flights) co_await flight;
    _appearTweenActive = false;
    ++_currentCountSplit;

    // When the last legs left after their spit had ended, taps no longer count, and only the end of one
    // more spit can finish the chest.
    if (autoPassNextStep || HasCompletedLinearApproachForNextLevel()) TryPlaySpitOut();
}

Task VisualRewardRadial::ThrowLeg(Ref<Transform> leg, Vec3 offset, float delay) {
    if (delay > 0) co_await Seconds(delay);
    leg->GetObject().SetActive(true);
    // Counted on leaving, not when fully grown, so the chest can finish while legs are still in
    // flight.
    SetThingsThrownOutCountCurrent(ThingsThrownOutCountCurrent() + 1);
    // The move is not awaited: only the growth below holds back the next group, and a leg may
    // still be travelling by then.
    tween::LocalMove(*leg, offset, spitOutUpwardDuration.Value())
        .Relative()
        .SetEase(easeUpMoveTweenType.Value());
    co_await Grow(*leg);
}

}  // namespace game
