/*
 * Keeps a speed-up factor that rises with each tap and sinks back towards 1, and announces each
 * new value on the event bus. `TapTimeScale` listens while it is enabled and makes the factor the
 * time scale, unless something else holds that.
 */
#include "game/running/speed/tap_to_speedup_controller.h"

#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"

namespace game {

void TapToSpeedupController::ApproximateDown() {
    // Unscaled time keeps the factor from speeding up its own decay. At a rate of 2 and a frame of
    // 0.02 s, a factor of 2 sinks to 1.96.
    Announce(Lerp(_currentSpeed, 1.0f, normalizationRate * Time::UnscaledDelta()));
}

void TapToSpeedupController::ModifySpeed() {
    Announce(Clamp(_currentSpeed + tapTimeScaleIncrement, 1.0f, maxTimeScale));
}

void TapToSpeedupController::Announce(float factor) {
    _currentSpeed = factor;
    if (const Ref<EventManager> bus = EventManager::Instance())
        bus->RaiseEvent<float>(events::OnTapSpeedUpdates, factor);
}

void TapTimeScale::Describe(Type<TapTimeScale>& type) {
    type.Field("tapper", &TapTimeScale::tapper).Required();
}

void TapTimeScale::OnEnable() {
    EventManager::Instance()->RegisterForEvent<float>(events::OnTapSpeedUpdates,
                                                      {this, &TapTimeScale::Apply});
}

void TapTimeScale::OnDisable() {
    EventManager::UnRegisterForEvent<float>(events::OnTapSpeedUpdates, {this, &TapTimeScale::Apply});
    if (!IsHeldElsewhere()) Time::SetScale(_applied = 1);
}

void TapTimeScale::Apply(float factor) {
    // With 1.5 applied, a scale of 0 set by a window stays as it is, and factors are ignored until
    // the scale is 1.5 or 1 again.
    if (IsHeldElsewhere()) return;
    Time::SetScale(_applied = factor);
    tapper->DispatchSpeedChangeEvent();
}

}  // namespace game
