/*
 * Presses a virtual button at random intervals while tapping is marked active. Others reach the
 * component through the anchor, which it fills when enabled and empties when disabled.
 */
#include "game/economy/power_up_views/game_speed_tapper.h"

#include "game/core/events/event_manager.h"
#include "game/ui/tapping/game_speed_base.h"

namespace game {

void GameSpeedTapper::Describe(Type<GameSpeedTapper>& type) {
    type.Field("gameSpeedBase", &GameSpeedTapper::gameSpeedBase);
    type.Field("anchor", &GameSpeedTapper::anchor).Required();
    type.Field("eventName", &GameSpeedTapper::eventName);
    type.Field("onClick", &GameSpeedTapper::onClick);
    type.Field("minTimeToTap", &GameSpeedTapper::minTimeToTap);
    type.Field("maxTimeToTap", &GameSpeedTapper::maxTimeToTap);
    type.Method("MarkTapState", &GameSpeedTapper::MarkTapState);
}

void GameSpeedTapper::OnEnable() {
    if (!gameSpeedBase) gameSpeedBase = GetComponent<GameSpeedBase>();
    if (!anchor->isSet) anchor->Provide(this);
}

void GameSpeedTapper::OnDisable() {
    anchor->Unset();
}

void GameSpeedTapper::OnUpdate() {
    if (!_markActiveTapState) return;
    // The timer starts at 0, so the first tap comes in the first update after marking. It stands
    // still while unmarked, and a long frame gives one tap, as the overshoot is dropped.
    _currentTimer -= Time::Delta();
    if (_currentTimer > 0) return;
    _currentTimer = Random().Range(minTimeToTap.Value(), maxTimeToTap.Value());
    gameSpeedBase->MarkVirtualButtonDown();
    EventManager::Instance()->RaiseEvent(eventName);
    onClick.Invoke();
}

}  // namespace game
