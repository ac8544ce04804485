/*
 * Tracks which location and which scenery the player has reached, and leads from a finished
 * location to the next. Both indexes and the leg cap live in storage, under keys that SetID
 * builds. At a location's end, SpawnUnlockBag shows a chest or goes straight on to
 * TriggerRaceCompleted, which moves the location index. After that either the globe appears, or
 * LoadNextRaceScene raises the configured event.
 */
#include "game/running/locations/race_locations_so.h"

#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/chest/visual_reward_radial.h"
#include "game/running/locations/continue_button_only_window.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

int ReadIndex(std::string_view key, const auto& list) {
    // A stored index past the end, as after the list was shortened, falls back to the last entry.
    return Clamp(Stored().GetInt(key), 0, static_cast<int>(list.size()) - 1);
}

void StoreIndex(std::string_view key, int index, const auto& list) {
    // Stepping past the end starts over: with five entries, index 5 is stored as 0.
    Stored().SetInt(key, index < std::ssize(list) ? index : 0);
}

}  // namespace

void LocationsVisualTemplates::Describe(Type<LocationsVisualTemplates>& type) {
    type.Field("BackgroundTemplate", &LocationsVisualTemplates::BackgroundTemplate);
    type.Field("RoadTemplate", &LocationsVisualTemplates::RoadTemplate);
}

void RaceLocationsSO::Describe(Type<RaceLocationsSO>& type) {
    type.Field("raceLocations", &RaceLocationsSO::raceLocations).Required();
    type.Field("onContinueButtonDefaultBehaviour", &RaceLocationsSO::onContinueButtonDefaultBehaviour);
    type.Field("ID", &RaceLocationsSO::id).Required();
    type.Field("locationsVisualTemplates", &RaceLocationsSO::locationsVisualTemplates);
    type.Field("increaseVisualLocationEveryNCheckpoints",
               &RaceLocationsSO::increaseVisualLocationEveryNCheckpoints);
    type.Method("LoadNextRaceScene", &RaceLocationsSO::LoadNextRaceScene);
}

// The keys contain the ID, so progress is stored apart for each one, and a changed ID leaves
// earlier progress behind under the old keys.
void RaceLocationsSO::SetID(std::string value) {
    id = std::move(value);
    VisualLocationKey = "CurrentLocationVisual" + id;
    LocationIndexKey = "LocationsIndex" + id;
    MaxLegLevelKey = "MaxBoardLegLevel" + id;
}

int RaceLocationsSO::CurrentLocationIndex() const {
    return ReadIndex(LocationIndexKey, raceLocations);
}

void RaceLocationsSO::SetCurrentLocationIndex(int index) {
    StoreIndex(LocationIndexKey, index, raceLocations);
}

const RaceLocationData& RaceLocationsSO::NextLocation() const {
    const int next = CurrentLocationIndex() + 1;
    return raceLocations.at(next < std::ssize(raceLocations) ? next : 0);
}

int RaceLocationsSO::GetLocationIndex(const RaceLocationData& location) const {
    for (int i = 0; i < std::ssize(raceLocations); ++i) {
        if (&raceLocations[i] == &location) return i;
    }
    return -1;
}

bool RaceLocationsSO::IsCurrentLocationFirstCheckpoint() const {
    return CurrentLocationIndex() == 0 && CurrentLocation().DistanceIndex() == 0;
}

int RaceLocationsSO::CurrentVisualLocationIndex() const {
    return ReadIndex(VisualLocationKey, locationsVisualTemplates);
}

void RaceLocationsSO::SetCurrentVisualLocationIndex(int index) {
    StoreIndex(VisualLocationKey, index, locationsVisualTemplates);
}

void RaceLocationsSO::IncreaseVisualLocationIndex() {
    // With a step of 3, the scenery changes at checkpoint indexes 2, 5 and 8. The max keeps a step
    // of 0 from dividing by zero.
    if ((CurrentLocation().DistanceIndex() + 1) % std::max(increaseVisualLocationEveryNCheckpoints, 1) != 0)
        return;
    SetCurrentVisualLocationIndex(CurrentVisualLocationIndex() + 1);
}

const LocationsVisualTemplates& RaceLocationsSO::CurrentVisualLocation() const {
    return locationsVisualTemplates.at(CurrentVisualLocationIndex());
}

int RaceLocationsSO::MaxLegLevel() const {
    const int cap = CurrentLocation().MaxLegLevel;
    // The stored cap is raised here but not lowered: once it is 10, starting over at a location
    // capped at 5 still gives 10.
    if (Stored().GetInt(MaxLegLevelKey) < cap) Stored().SetInt(MaxLegLevelKey, cap);
    return Stored().GetInt(MaxLegLevelKey);
}

// Numbers the current checkpoint within a span of locations. Take locations of 3, 4 and 5
// checkpoints, `from` 4, `to` 12, and the player in the third at index 1: the first is skipped,
// the second adds 4, and the result is 4 + 1 + 1 = 6. If the current location is not met in the
// span, the result is the sum of those that were.
int RaceLocationsSO::GetLocationCurrentCheckpoint(int from, int to) const {
    const RaceLocationData& current = CurrentLocation();
    int counted = 0;
    int passed = 0;
    for (const RaceLocationData& location : raceLocations) {
        counted += location.Count();
        if (counted >= from) {
            if (&location == &current) return passed + location.DistanceIndex() + 1;
            passed += location.Count();
        }
        if (counted >= to) break;
    }
    return passed;
}

void RaceLocationsSO::SpawnUnlockBag() {
    const Ref<SceneObject> chest = CurrentLocation().ChestTemplate.InstantiateTemplate();
    if (!chest) return;
    const int cap = CurrentLocation().MaxLegLevel;
    // The next cap cannot exceed the number of legs: caps of 10 and 15 with 12 legs leave 2 more
    // levels to show.
    const int nextCap = std::min(NextLocation().MaxLegLevel, CurrentSport().LegsData->Count());
    const Ref<VisualRewardRadial> reward = chest->GetComponent<VisualRewardRadial>();
    if (reward && reward->InitializeWithData(nextCap - cap, cap)) {
        reward->StartDisplayData();
    } else {
        TriggerRaceCompleted();
    }
}

void RaceLocationsSO::TriggerRaceCompleted() {
    EventManager::Instance()->RaiseEvent(events::OnIncreaseLevelMission);
    // The index moves before the second event, on which LocationFinale resets the checkpoint index
    // of the current location. That must be the new location, not the finished one.
    IncreaseCurrentLocationIndex();
    EventManager::Instance()->RaiseEvent(events::OnCompleteBestowReward);
    SpawnCurrentGlobeFinishTemplate();
}

void RaceLocationsSO::SpawnCurrentRaceFinishTemplate() const {
    CurrentLocation().FinishTemplate.InstantiateTemplate();
}

void RaceLocationsSO::SpawnCurrentGlobeFinishTemplate() const {
    if (!CurrentLocation().ShowGlobe) return LoadNextRaceScene();
    CurrentLocation().GlobeTemplate.InstantiateTemplate();
    if (const auto window = WindowManager::GetWindow<ContinueButtonOnlyWindow>())
        window->SetFutureTextToSend(&NextLocation().CurrentLeague());
}

void RaceLocationsSO::DisplayUIForGameOver() {
    WindowManager::Open<ContinueButtonOnlyWindow>()->Init({this, &RaceLocationsSO::LoadNextRaceScene});
}

void RaceLocationsSO::LoadNextRaceScene() const {
    EventManager::Instance()->RaiseEvent(onContinueButtonDefaultBehaviour);
}

}  // namespace game
