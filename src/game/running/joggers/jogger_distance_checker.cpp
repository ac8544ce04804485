/*
 * Counts down a timer and, each time it runs out, hands joggers beyond a set distance from the
 * player back to CompetitorsMgr for reuse. The base class owns the countdown, and the checker adds
 * the test by overriding its steps.
 */
#include "game/running/joggers/jogger_distance_checker.h"

#include "engine/script/source.h"
#include "game/core/events/event_manager.h"

namespace game {

void JoggerListTimerCheckBase::Describe(Type<JoggerListTimerCheckBase>& type) {
    type.Field("manager", &JoggerListTimerCheckBase::manager).Required();
    type.Field("refreshCheckRate", &JoggerListTimerCheckBase::refreshCheckRate);
}

void JoggerListTimerCheckBase::TryRunTimer() {
    if (!TimerActive()) return;
    RefreshTimer -= Time::Delta();
    // Fires once, on the frame that reaches zero. OnTimerComplete has to rearm the timer, as the
    // check above leaves a spent one idle.
    if (!TimerActive()) OnTimerComplete();
}

void JoggerDistanceChecker::Describe(Type<JoggerDistanceChecker>& type) {
    type.Base<JoggerListTimerCheckBase>();
    type.Category("_Game/Competitors/Check For Distance Cutoff");
    type.Field("checkMode", &JoggerDistanceChecker::checkMode);
    type.Field("distanceThreshold", &JoggerDistanceChecker::distanceThreshold);
    type.Field("onActorRecycledEventID", &JoggerDistanceChecker::onActorRecycledEventID);
}

void JoggerDistanceChecker::OnStart() {
    JoggerListTimerCheckBase::OnStart();
    _player = ScriptPlayer();
}

void JoggerDistanceChecker::TryRunTimer() {
    if (!manager->AllActiveCharactersList().empty()) JoggerListTimerCheckBase::TryRunTimer();
}

void JoggerDistanceChecker::OnTimerComplete() {
    JoggerListTimerCheckBase::OnTimerComplete();
    const auto& joggers = manager->AllActiveCharactersList();
    const auto countBefore = std::ssize(joggers);
    // EnqueueForRecycle erases from this very list, so walking backwards keeps the indexes still
    // to come valid.
    for (auto i = countBefore - 1; i >= 0; --i) {
        const float ahead = joggers[i]->GetTransform().Position().z - _player->GetTransform().Position().z;
        // In Behind mode, a jogger at z 70 with the player at 100 has distance 30, beyond the
        // default 28.5.
        const float distance = checkMode == CheckMode::Front ? ahead : -ahead;
        if (distance >= distanceThreshold.Value()) manager->EnqueueForRecycle(joggers[i]);
    }
    if (std::ssize(joggers) < countBefore) EventManager::Instance()->RaiseEvent(onActorRecycledEventID);
}

}  // namespace game
