#pragma once

#include "game/meta/tutorials/locked_tab.h"

namespace game {

/// The lock of the tab that leads to the map, which opens with the first track.
class SagaMapLockedController final : public LockedTab {
public:
    static void Describe(Type<SagaMapLockedController>& type);

    /// The last open track is another than when this component last looked, or than the first.
    DesignerEvent<> raceAvailable;

private:
    int UnlockLevel() const override;
    std::string_view ArrowKey() const override { return "SagaMapUnlockTutorialArrowShouldShow"; }
    void OnOpen() override;

    int _lastRaceUnlocked = 0;
};

}  // namespace game
