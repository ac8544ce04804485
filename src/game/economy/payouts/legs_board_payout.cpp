#include "game/economy/payouts/legs_board_payout.h"

#include "game/core/events/event_manager.h"
#include "game/economy/board/legs_merge_spawner.h"

namespace game {

void LegsBoardPayout::Describe(Type<LegsBoardPayout>& type) {
    type.Field("payoutTime", &LegsBoardPayout::payoutTime);
    type.Field("payoutDelay", &LegsBoardPayout::payoutDelay);
    type.Method("Payout", &LegsBoardPayout::Payout);
}

void LegsBoardPayout::OnCreate() {
    EventManager::Instance()->RegisterForEvent(events::OnStartBoardPayout,
                                               {this, &LegsBoardPayout::FinalCheckpointStarted});
}

void LegsBoardPayout::OnDestroy() {
    EventManager::UnRegisterForEvent(events::OnStartBoardPayout,
                                     {this, &LegsBoardPayout::FinalCheckpointStarted});
}

void LegsBoardPayout::Payout() {
    LegsMergeSpawner::Instance()->StartCellsPayout(payoutDelay, {this, &LegsBoardPayout::OnPayoutFinished});
}

void LegsBoardPayout::OnPayoutFinished() {
    EventManager::Instance()->RaiseEvent(events::OnFinalCheckPointReach);
}

}  // namespace game
