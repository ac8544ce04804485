#pragma once

#include "game/meta/tutorials/locked_tab.h"

namespace game {

/// The lock of the tab that leads to the map, which opens with the first track. Its arrow points at it until
/// the player has been there by it, also when the gym's arrow comes to point beside it.
class SagaMapLockedController final : public LockedTab {
public:
    static void Describe(Type<SagaMapLockedController>& type);

    /// The last open track is another than when this component last looked, or than the first.
    DesignerEvent<> raceAvailable;

private:
    int UnlockLevel() const override;
    std::string_view ArrowKey() const override { return "SagaMapUnlockTutorialArrowShouldShow"; }
    void OnOpen() override;
    bool ArrowUntilTaken() const override { return true; }

    int _lastRaceUnlocked = 0;
};

}  // namespace game
