/*
 * Shows the run's display and reports its opening and closing to designer events. Open lets the
 * base show the window and raise openEvent before it raises onWindowOpen. Closed is called by the
 * base's Close once the window is hidden, and so comes before closeEvent; it also starts fading
 * out inactiveStuffOnOpen. Opening leaves that group as it is, and DisplayCanvasGroup brings it
 * back.
 */
#include "game/ui/screens/window_main_gameplay.h"

#include "engine/canvas/widgets.h"
#include "engine/tween/tweens.h"
#include "game/meta/ranking/leaderboard_ui.h"

namespace game {

void WindowMainGameplay::Describe(Type<WindowMainGameplay>& type) {
    type.Base<WindowBase>();
    type.Field("onWindowOpen", &WindowMainGameplay::onWindowOpen);
    type.Field("onWindowClosed", &WindowMainGameplay::onWindowClosed);
    type.Field("inactiveStuffOnOpen", &WindowMainGameplay::inactiveStuffOnOpen).Required();
    type.Field("fadeDuration", &WindowMainGameplay::fadeDuration);
    type.Method("FadeAwayCanvasGroup", &WindowMainGameplay::FadeAwayCanvasGroup);
    type.Method("DisplayCanvasGroup", &WindowMainGameplay::DisplayCanvasGroup);
}

void WindowMainGameplay::Initialize() {
    WindowBase::Initialize();
    LeaderboardUI = GetComponentInChildren<game::LeaderboardUI>(Inactive::Include);
}

void WindowMainGameplay::Open() {
    WindowBase::Open();
    onWindowOpen.Invoke();
}

void WindowMainGameplay::Closed() {
    onWindowClosed.Invoke();
    FadeAwayCanvasGroup();
}

void WindowMainGameplay::Fade(bool shown) const {
    // Ends a fade still under way on this group, so that two fades do not pull its alpha opposite
    // ways.
    tween::Kill(*inactiveStuffOnOpen);
    tween::Fade(*inactiveStuffOnOpen, shown ? 1 : 0, fadeDuration);
    inactiveStuffOnOpen->SetInteractable(shown);
    inactiveStuffOnOpen->SetBlocksRaycasts(shown);
}

}  // namespace game
