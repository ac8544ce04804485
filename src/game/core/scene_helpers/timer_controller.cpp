/*
 * Runs a countdown as a task that takes off one second at a time until nothing remains, then
 * raises OnTimerEnded. Resets and ticks both pass through Announce, so the number, the ratio and
 * the text come from the same remaining time.
 */
#include "game/core/scene_helpers/timer_controller.h"

#include "engine/text/format.h"

namespace game {

void TimerController::Describe(Type<TimerController>& type) {
    type.Field("time", &TimerController::time);
    type.Field("timerFormat", &TimerController::timerFormat);
    type.Field("suffix", &TimerController::suffix);
    type.Field("OnTimerEnded", &TimerController::OnTimerEnded);
    type.Field("OnTimeUpdated", &TimerController::OnTimeUpdated);
    type.Field("OnTimeRatioUpdated", &TimerController::OnTimeRatioUpdated);
    type.Field("OnTimeUpdatedFormatted", &TimerController::OnTimeUpdatedFormatted);
    type.Method("ResetTimer", &TimerController::ResetTimer);
    type.Method("StartTimer", &TimerController::StartTimer);
    type.Method("StopTimer", &TimerController::StopTimer);
}

void TimerController::OnDisable() {
    // Disabling just this component lets the countdown go on; it ends here when the object itself
    // is inactive.
    if (!GetObject().ActiveInHierarchy()) StopTimer();
}

void TimerController::ResetTimer() {
    // A countdown that is running is not stopped by this; it goes on from the full time.
    _remainingTime = time;
    Announce();
}

void TimerController::StartTimer() {
    ResetTimer();
    // Without this, an earlier countdown would run beside the new one and both would take seconds
    // off the same value.
    StopTimer();
    _routine = CountDown().Start();
}

void TimerController::UpdateTimer() {
    _remainingTime -= 1;
    Announce();
}

Task TimerController::CountDown() {
    // A time of 3 is told as 3, 2, 1 and 0, with the end right after the 0. A time of 0 ends
    // without a wait.
    while (_remainingTime > 0) {
        co_await Seconds(1);
        UpdateTimer();
    }
    OnTimerEnded.Invoke();
}

void TimerController::Announce() {
    OnTimeUpdated.Invoke(_remainingTime);
    // Guards the division: a full time of 0 gives the ratio 0, while 15 left of 30 gives 0.5.
    OnTimeRatioUpdated.Invoke(time == 0 ? 0 : _remainingTime / time);
    OnTimeUpdatedFormatted.Invoke(FormatValue(TimeSpan{_remainingTime}, timerFormat) + suffix);
}

}  // namespace game
