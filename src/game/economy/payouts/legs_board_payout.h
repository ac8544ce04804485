#pragma once

#include "game/game.h"

namespace game {

/// Turns the legs on the board into cash when a location ends, and then announces its final checkpoint.
class LegsBoardPayout final : public Component {
public:
    static void Describe(Type<LegsBoardPayout>& type);

    void FinalCheckpointStarted() { Payout(); }
    void Payout();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPayoutFinished();

    float payoutTime = 0;   ///< A note for designers.
    float payoutDelay = 0;  ///< Seconds from one leg to the next.
};

}  // namespace game
