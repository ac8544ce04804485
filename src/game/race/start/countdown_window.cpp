/*
 * Two listeners for the countdown's numbers, which arrive on the bus as text. The window writes
 * each one into its label and then raises a designer event; the other component raises its event
 * only when the text equals a chosen number. Both register on creation and unregister on
 * destruction, under an event name that content can change.
 */
#include "game/race/start/countdown_window.h"

#include "game/core/events/event_manager.h"

namespace game {

void CountdownWindow::Describe(Type<CountdownWindow>& type) {
    type.Base<WindowBase>();
    type.Field("onChangeStringEvent", &CountdownWindow::onChangeStringEvent);
    type.Field("counterText", &CountdownWindow::counterText);
    type.Field("onCountDownTextChange", &CountdownWindow::onCountDownTextChange);
}

void CountdownWindow::OnCreate() {
    // The label is found before registering, because Show writes to it without a check.
    if (!counterText) counterText = GetComponentInChildren<RichText>();
    EventManager::Instance()->RegisterForEvent<std::string>(onChangeStringEvent,
                                                            {this, &CountdownWindow::Show});
}

void CountdownWindow::OnDestroy() {
    // The name is read from the field again, so it must stay the same from creation to destruction
    // for the registration to be found.
    EventManager::UnRegisterForEvent<std::string>(onChangeStringEvent, {this, &CountdownWindow::Show});
}

void CountdownWindow::Show(const std::string& number) {
    counterText->SetText(number);
    onCountDownTextChange.Invoke();
}

void EnableCameraOnCountDown::Describe(Type<EnableCameraOnCountDown>& type) {
    type.Field("onChangeStringEvent", &EnableCameraOnCountDown::onChangeStringEvent);
    type.Field("countNumber", &EnableCameraOnCountDown::countNumber);
    type.Field("onCounterEqual", &EnableCameraOnCountDown::onCounterEqual);
}

void EnableCameraOnCountDown::OnCreate() {
    EventManager::Instance()->RegisterForEvent<std::string>(onChangeStringEvent,
                                                            {this, &EnableCameraOnCountDown::Compare});
}

void EnableCameraOnCountDown::OnDestroy() {
    EventManager::UnRegisterForEvent<std::string>(onChangeStringEvent,
                                                  {this, &EnableCameraOnCountDown::Compare});
}

void EnableCameraOnCountDown::Compare(const std::string& number) const {
    // The match is on text, not value. The timer sends plain digits from std::to_string, so "3"
    // matches and "03" does not.
    if (number == countNumber) onCounterEqual.Invoke();
}

}  // namespace game
