/*
 * Stores a converted speed when an event brings one, and writes it to a text at intervals.
 * SetSpeed doesn't touch the text; OnUpdate does, so a new speed appears at the next refresh.
 */
#include "game/ui/overlays/speed_display.h"

#include "engine/canvas/graphics/rich_text.h"
#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/running/runner/character.h"

namespace game {

void SpeedDisplay::Describe(Type<SpeedDisplay>& type) {
    type.Field("onSpeedChangedEventID", &SpeedDisplay::onSpeedChangedEventID);
    type.Field("speedText", &SpeedDisplay::speedText).Required();
    type.Field("textFormatting", &SpeedDisplay::textFormatting);
    type.Field("onSpeedChanged", &SpeedDisplay::onSpeedChanged);
    type.Field("oscillation", &SpeedDisplay::oscillation);
    type.Field("refreshTime", &SpeedDisplay::refreshTime);
    type.Method("Initialize", &SpeedDisplay::Initialize);
}

void SpeedDisplay::OnCreate() {
    EventManager::Instance()->RegisterForEvent<float>(onSpeedChangedEventID, {this, &SpeedDisplay::SetSpeed});
}

void SpeedDisplay::OnDestroy() {
    EventManager::UnRegisterForEvent<float>(onSpeedChangedEventID, {this, &SpeedDisplay::SetSpeed});
}

void SpeedDisplay::Initialize() {
    // Without a runner the stored speed stays as it was.
    if (const auto runner = Character::Instance()) SetSpeed(runner->Speed());
}

void SpeedDisplay::SetSpeed(float speed) {
    _currentSpeed = ConvertToMilesPerHour(speed);
    onSpeedChanged.Invoke();
}

void SpeedDisplay::OnUpdate() {
    if (!Character::Instance()) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime <= refreshTime) return;
    // Starting from zero drops the overshoot, so refreshes are always more than `refreshTime`
    // apart.
    _elapsedTime = 0;
    const float wobble = oscillation * static_cast<float>(std::sin(Time::Now()));
    // A speed of 10 is stored as 22.5; at time scale 1 and an oscillation of 3 it reads between
    // 19.5 and 25.5. The floor of 0 stops the wobble from showing a negative speed at a
    // standstill.
    speedText->SetText(Format(textFormatting, std::max(wobble + _currentSpeed * Time::Scale(), 0.0f)));
}

}  // namespace game
