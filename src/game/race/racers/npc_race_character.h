#pragma once

#include "game/race/racers/race_character.h"

namespace game {

/// A bot of the race with jumps. Now and then it picks a line at random, whatever lies on it.
class NPCRaceCharacter final : public RaceCharacter {
public:
    static void Describe(Type<NPCRaceCharacter>& type);

private:
    void OnUpdate() override;
    Vec2 GetMovementInput() const override;
    void HandleInput() override { SetMovementDirection(WantedDirection()); }

    void GetMovementInputX();

    Vec2 minMaxXMovement{-3.5f, 3.5f};
    Vec2 movementTimeInterval{1, 5};  ///< The least and the most seconds between two picks.

    float _selectedXMovement = 0;
    float _selectionTime = 0;
};

}  // namespace game
