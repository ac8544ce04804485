#pragma once

#include "game/economy/power_ups/board_power_up_base.h"

namespace game {

class MergeableSlot;

/// Gives a leg as good as the best that the board has made, and shows that leg in its offer.
class SpawnLastLegPowerUp final : public BoardPowerUpBase {
public:
    void Activate(Ref<BoardCell> cell) override;

private:
    void InstantiateItem() override;
    void DisableItem() override;

    Ref<MergeableSlot> _spawnedLeg;
};

}  // namespace game
