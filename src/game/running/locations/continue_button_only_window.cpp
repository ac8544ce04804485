/*
 * Collects one-time actions for the next click of the button, and shows a league that was
 * remembered earlier. Init gathers the actions and Continue spends them. SetFutureTextToSend has
 * to come before ChangeTextAndSprite, or there is no name or ribbon to show.
 */
#include "game/running/locations/continue_button_only_window.h"

#include "game/meta/leagues/leagues_names_database.h"

namespace game {

void ContinueButtonOnlyWindow::Describe(Type<ContinueButtonOnlyWindow>& type) {
    type.Base<WindowBase>();
    type.Field("buttonContinue", &ContinueButtonOnlyWindow::buttonContinue).Required();
    type.Field("callTween", &ContinueButtonOnlyWindow::callTween);
    type.Field("targetSprite", &ContinueButtonOnlyWindow::targetSprite);
    type.Field("targetText", &ContinueButtonOnlyWindow::targetText);
    type.Method("ChangeTextAndSprite", &ContinueButtonOnlyWindow::ChangeTextAndSprite);
}

void ContinueButtonOnlyWindow::Init(Handler<> action) {
    // Only the first waiting action subscribes to the button, so however many are added, one
    // subscription serves them.
    if (_actions.IsEmpty()) buttonContinue->onClick.AddListener({this, &ContinueButtonOnlyWindow::Continue});
    _actions.Add(std::move(action));
}

void ContinueButtonOnlyWindow::Continue() {
    buttonContinue->onClick.RemoveListener({this, &ContinueButtonOnlyWindow::Continue});
    // The list is emptied before it runs, so an action that calls Init again waits for the next
    // click.
    std::exchange(_actions, {}).Invoke();
}

void ContinueButtonOnlyWindow::Open() {
    WindowBase::Open();
    callTween.Invoke();
}

void ContinueButtonOnlyWindow::SetFutureTextToSend(const ContestLeague* league) {
    if (!league) return;
    _leagueName = league->Name;
    _ribbon = league->RibbonImage;
}

void ContinueButtonOnlyWindow::ChangeTextAndSprite() {
    targetText->SetText(_leagueName);
    targetSprite->SetSprite(_ribbon);
}

}  // namespace game
