#pragma once

#include "game/meta/sports/sports_so.h"
#include "game/meta/tutorials/locked_tab.h"

namespace game {

/// The lock of the skating tab. Once skating is unlocked, the way back to it is never locked.
class SkateLockedController final : public LockedTab {
    int UnlockLevel() const override {
        return SportsSO::Instance()->Item(SportsSO::SkateID)->UnlocksAfterLegLevel;
    }
    bool OpenedAnyway() const override { return SportsSO::Instance()->Item(SportsSO::SkateID)->Unlocked(); }
    std::string_view ArrowKey() const override { return "SkateUnlockTutorialArrowShouldShow"; }
};

}  // namespace game
