#pragma once

#include "game/game.h"

namespace game {

/// Leads the run through the end of a location: the board pays out, then the chest comes up, whose window
/// completes the location. It begins when no distance remains, after a payout or at the scene's start. It
/// stores nothing of its own, so a game that is cut short in between simply plays the end again, with
/// whatever is left on the board.
///
/// The tracker's `useRaceMode` and `shouldResetDistanceIndex` must both be off.
class LocationFinale final : public Component {
    void OnStart() override;

    Task BeginIfNoDistanceRemains();
    void BringChest();
    void StartNewLocation();

    bool _hasBegun = false;
};

}  // namespace game
