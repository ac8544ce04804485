#include "game/running/locations/location_finale.h"

#include "game/core/events/event_manager.h"
#include "game/economy/board/board_events.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/payout/checkpoint_reach_window.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void LocationFinale::OnStart() {
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent(events::OnCheckpointWindowPayoutComplete,
                          {this, [this] { BeginIfNoDistanceRemains().Start(); }});
    bus->RegisterForEvent(events::OnFinalCheckPointReach, {this, &LocationFinale::BringChest});
    bus->RegisterForEvent(events::OnCompleteBestowReward, {this, &LocationFinale::StartNewLocation});
    BeginIfNoDistanceRemains().Start();
}

Task LocationFinale::BeginIfNoDistanceRemains() {
    // At the scene's start, the record and the board have yet to be loaded.
    co_await NextFrame();
    const auto record = CheckPointsController::CheckPointReachInfo();
    if (_hasBegun || !record || record->TotalRemainingDistance() > 0) co_return;
    // That payout was an earlier checkpoint's, and the last one's is still to come.
    if (WindowManager::GetWindow<CheckpointReachWindow>()->HasUnclaimedReward()) co_return;

    _hasBegun = true;
    const Ref<CheckPointsController> tracker = Character::Get<CheckPointsController>();
    tracker->SetEnabled(false);
    tracker->FinalCheckPointReachDispatch();
}

void LocationFinale::BringChest() {
    if (!_hasBegun) return;
    Character::Instance()->WaitForStartRunning();
    RaceLocationsSO& locations = *CurrentSport().RaceLocations;
    if (locations.CurrentLocation().ChestTemplate.HasTemplate()) {
        locations.SpawnUnlockBag();
    } else {
        locations.TriggerRaceCompleted();
    }
}

void LocationFinale::StartNewLocation() {
    // On a second round, the location still points at its last checkpoint.
    CurrentSport().RaceLocations->CurrentLocation().ResetDistanceIndex();
}

}  // namespace game
