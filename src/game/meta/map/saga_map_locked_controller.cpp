/*
 * Ties the map's tab to the level the first track asks for, and reports on opening when the last
 * open track has changed.
 */
#include "game/meta/map/saga_map_locked_controller.h"

#include "game/race/data/race_data_so.h"

namespace game {

void SagaMapLockedController::Describe(Type<SagaMapLockedController>& type) {
    type.Base<LockedTab>();
    type.Field("raceAvailable", &SagaMapLockedController::raceAvailable);
}

int SagaMapLockedController::UnlockLevel() const {
    return RaceDataSO::Instance()->Item(0).EntryLegLevel;
}

void SagaMapLockedController::OnOpen() {
    const int last = RaceDataSO::Instance()->GetTrackIndex();
    // The index is stored either way, so each change is reported once.
    if (std::exchange(_lastRaceUnlocked, last) != last) raceAvailable.Invoke();
}

}  // namespace game
