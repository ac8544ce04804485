#pragma once

#include "game/ui/windows/window_base.h"

namespace game {

class LeaderboardUI;

/// The run's heads-up display.
class WindowMainGameplay final : public WindowBase {
public:
    static void Describe(Type<WindowMainGameplay>& type);

    void Initialize() override;
    void Open() override;

    // These fade the part of it that must not distract from a payout. It is out of reach, or within it, at
    // once.
    void FadeAwayCanvasGroup() const { Fade(false); }
    void DisplayCanvasGroup() const { Fade(true); }

    DesignerEvent<> onWindowOpen;
    DesignerEvent<> onWindowClosed;
    /// The ranking list below it.
    Ref<game::LeaderboardUI> LeaderboardUI;

private:
    void Closed() override;
    void Fade(bool shown) const;

    Ref<CanvasGroup> inactiveStuffOnOpen;
    float fadeDuration = 0.355f;
};

}  // namespace game
