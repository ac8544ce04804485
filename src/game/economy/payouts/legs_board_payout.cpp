/*
 * Runs the payout of the board at the end of a location. The start event, or a direct call to
 * `Payout`, fades the main window, stops the power-ups and hands the cells to the board. The board
 * calls back when it has finished, and only then are the checkpoint events raised.
 */
#include "game/economy/payouts/legs_board_payout.h"

#include "game/core/events/event_manager.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/run_events.h"
#include "game/ui/screens/window_main_gameplay.h"
#include "game/ui/windows/window_manager.h"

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
    // Must name the same event and method as `OnCreate`, or the bus would keep a handler on a
    // destroyed component.
    EventManager::UnRegisterForEvent(events::OnStartBoardPayout,
                                     {this, &LegsBoardPayout::FinalCheckpointStarted});
}

void LegsBoardPayout::Payout() {
    if (const auto hud = WindowManager::GetWindow<WindowMainGameplay>()) hud->FadeAwayCanvasGroup();
    LegsMergeSpawner& board = *LegsMergeSpawner::Instance();
    // The magnet would merge away legs that wait for their turn, and the canon's would go unpaid.
    board.EndPowerUps();
    board.StartCellsPayout(payoutDelay, {this, &LegsBoardPayout::OnPayoutFinished});
}

void LegsBoardPayout::OnPayoutFinished() {
    EventManager::Instance()->RaiseEvent(events::OnFinalCheckPointReach);
    // The final checkpoint is announced in any case, but the second event needs a record to carry
    // and is left out without one.
    if (const auto record = CheckPointsController::CheckPointReachInfo()) {
        EventManager::Instance()->RaiseEvent<CheckPointReachInfo>(events::OnCheckpointReached, *record);
    }
}

}  // namespace game
