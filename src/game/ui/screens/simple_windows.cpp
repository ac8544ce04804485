/*
 * Holds three small windows: one switches between a win and a lose panel, while the message and
 * the checkmark close themselves after a time. Those two share a restartable countdown, whose
 * handle each window keeps.
 */
#include "game/ui/screens/simple_windows.h"

namespace game {

namespace {

constexpr float CheckmarkSeconds = 3;

Task CloseAfter(Ref<WindowBase> window, float seconds) {
    co_await Seconds(seconds);
    window->Close();
}

void RestartAutoClose(TaskHandle& routine, WindowBase& window, float seconds) {
    // The old countdown must go first. A message shown for 3 seconds and replaced after 2 would
    // otherwise take its successor away 1 second later.
    routine.Stop();
    routine = CloseAfter(window, seconds).Start(window);
}

}  // namespace

void WindowEndGameplay::Describe(Type<WindowEndGameplay>& type) {
    type.Base<WindowBase>();
    type.Field("WinPanel", &WindowEndGameplay::WinPanel).Required();
    type.Field("innerContainer", &WindowEndGameplay::innerContainer);
    type.Field("nextLevelButton", &WindowEndGameplay::nextLevelButton);
    type.Field("LosePanel", &WindowEndGameplay::LosePanel).Required();
    type.Method("Init", &WindowEndGameplay::Init);
}

void WindowEndGameplay::Init(bool displayWinPanel) const {
    WinPanel->SetActive(displayWinPanel);
    LosePanel->SetActive(!displayWinPanel);
}

void WindowEndGameplay::Close() {
    WindowBase::Close();
    // Neither panel is left on, so the next opening depends on Init to choose one.
    WinPanel->SetActive(false);
    LosePanel->SetActive(false);
}

void WindowMessage::Describe(Type<WindowMessage>& type) {
    type.Base<WindowBaseAnimated>();
    type.Field("messageText", &WindowMessage::messageText).Required();
}

void WindowMessage::SetMessage(std::string_view message, float autoCloseTime) {
    messageText->SetText(message);
    RestartAutoClose(autoCloseRoutine, *this, autoCloseTime);
}

void WindowCheckmark::Describe(Type<WindowCheckmark>& type) {
    type.Base<WindowBase>();
    type.Field("checkMarkAnimator", &WindowCheckmark::checkMarkAnimator).Required();
    type.Method("DisplayUnlockedAnimation", &WindowCheckmark::DisplayUnlockedAnimation);
}

void WindowCheckmark::DisplayUnlockedAnimation() {
    checkMarkAnimator->Play("Open");
    RestartAutoClose(autoCloseRoutine, *this, CheckmarkSeconds);
    // The listeners hear of it as the animation starts, not when it ends.
    _listeners.Invoke();
}

}  // namespace game
