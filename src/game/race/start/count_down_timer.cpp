/*
 * Runs a countdown on a shared float variable and reports it over the event bus. Starting it opens
 * the window, raises the start event and announces the first number; the frame update then
 * subtracts the frame time and announces again whenever the rounded-up second changes. Once the
 * time falls below the final number, it raises completion and closes the window.
 */
#include "game/race/start/count_down_timer.h"

#include "game/core/events/event_manager.h"
#include "game/race/start/countdown_window.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void CountDownTimer::Describe(Type<CountDownTimer>& type) {
    type.Field("allowLess", &CountDownTimer::allowLess);
    type.Field("timeToWait", &CountDownTimer::timeToWait);
    type.Field("currentTime", &CountDownTimer::currentTime).Required();
    type.Field("onTimerComplete", &CountDownTimer::onTimerComplete);
    type.Field("onSpecificTimersStarted", &CountDownTimer::onSpecificTimersStarted);
    type.Field("onChangeStringEvent", &CountDownTimer::onChangeStringEvent);
    type.Field("onCurrentTimeLeftIncremented", &CountDownTimer::onCurrentTimeLeftIncremented);
    type.Field("onCurrentTimeDecreased", &CountDownTimer::onCurrentTimeDecreased);
    type.Field("finalNumberForCountdown", &CountDownTimer::finalNumberForCountdown);
    type.Field("restartTimerOnEnable", &CountDownTimer::restartTimerOnEnable);
    type.Method("BeginTimer", &CountDownTimer::BeginTimer);
    type.Method("EnforceRestart", &CountDownTimer::EnforceRestart);
    type.Method("OverrideCurrentTimeLeft", &CountDownTimer::OverrideCurrentTimeLeft);
}

void CountDownTimer::OnEnable() {
    currentTime->Value = timeToWait.Value();
    if (restartTimerOnEnable) BeginTimer();
}

// It carries on from whatever time is left; OnEnable and EnforceRestart are what refill it from
// timeToWait.
void CountDownTimer::BeginTimer() {
    _countdownWindow = WindowManager::Open<CountdownWindow>();
    EventManager::Instance()->RaiseEvent(onSpecificTimersStarted);
    Announce();
    _timerActive = true;
}

void CountDownTimer::EnforceRestart() {
    currentTime->Value = timeToWait.Value();
    BeginTimer();
}

void CountDownTimer::OverrideCurrentTimeLeft(float newTime) {
    const bool more = newTime > currentTime->Value;
    // An equal time counts as not more, so it too is ignored unless allowLess is set.
    if (!more && !allowLess) return;
    (more ? onCurrentTimeLeftIncremented : onCurrentTimeDecreased).Invoke();
    // The designer events above have already run, so their listeners still read the old time.
    currentTime->Value = newTime;
}

void CountDownTimer::OnUpdate() {
    if (!_timerActive) return;

    const int before = GetCurrentTime();
    currentTime->Value -= Time::Delta();
    // Going from 2.01 to 1.99 changes the number from 3 to 2... and a long frame may skip numbers.
    if (GetCurrentTime() != before) Announce();
    // With a final number of 0, a step from 0.01 to -0.01 announces 0 and ends the countdown in
    // the same frame.
    if (currentTime->Value >= static_cast<float>(finalNumberForCountdown)) return;

    _timerActive = false;
    EventManager::Instance()->RaiseEvent(onTimerComplete);
    _countdownWindow->Close();
}

void CountDownTimer::Announce() const {
    EventManager::Instance()->RaiseEvent<std::string>(onChangeStringEvent, GetTimeText(GetCurrentTime()));
}

}  // namespace game
