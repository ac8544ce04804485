/*
 * Adds designer events to the opening and closing of the race screen, each raised after the base
 * window has done its part.
 */
#include "game/race/windows/race_window.h"

#include "game/meta/ranking/leaderboard_ui.h"

namespace game {

void RaceWindow::Describe(Type<RaceWindow>& type) {
    type.Base<WindowBase>();
    type.Field("onWindowOpen", &RaceWindow::onWindowOpen);
    type.Field("onClose", &RaceWindow::onClose);
}

void RaceWindow::Initialize() {
    WindowBase::Initialize();
    // The member has the same name as the class, hence the qualified type.
    LeaderboardUI = GetComponentInChildren<game::LeaderboardUI>();
}

void RaceWindow::Open() {
    WindowBase::Open();
    onWindowOpen.Invoke();
    LeaderboardUI->DisableAll();
}

void RaceWindow::Close() {
    WindowBase::Close();
    onClose.Invoke();
}

}  // namespace game
