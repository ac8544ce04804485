#pragma once

#include "game/ui/windows/window_base.h"

namespace game {

class LeaderboardUI;

/// What is on the screen during a race. Opening it clears the rows of its standings list.
class RaceWindow final : public WindowBase {
public:
    static void Describe(Type<RaceWindow>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    DesignerEvent<> onWindowOpen;
    DesignerEvent<> onClose;
    Ref<game::LeaderboardUI> LeaderboardUI;
};

}  // namespace game
