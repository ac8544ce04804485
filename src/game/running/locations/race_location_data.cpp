/*
 * Binds the fields of locations and their checkpoints to data, sums up a location's length, and
 * reaches out to the home window and the player's league. Progress is not among the bound fields:
 * the index methods in the header keep it in storage under the location's ID.
 */
#include "game/running/locations/race_location_data.h"

#include "game/meta/leagues/leagues_names_database.h"
#include "game/ui/screens/simple_windows.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void CheckpointData::Describe(Type<CheckpointData>& type) {
    type.Field("Distance", &CheckpointData::Distance).Main().Required();
    type.Field("MonetaryReward", &CheckpointData::MonetaryReward);
}

void RaceLocationData::Describe(Type<RaceLocationData>& type) {
    type.Field("ID", &RaceLocationData::ID).Required();
    type.Field("TapToStartEnabled", &RaceLocationData::TapToStartEnabled);
    type.Field("ShowGlobe", &RaceLocationData::ShowGlobe);
    type.Field("GlobeTemplate", &RaceLocationData::GlobeTemplate);
    type.Field("FinishTemplate", &RaceLocationData::FinishTemplate);
    type.Field("ChestTemplate", &RaceLocationData::ChestTemplate);
    type.Field("CompetitorsQty", &RaceLocationData::CompetitorsQty);
    type.Field("MaxLegLevel", &RaceLocationData::MaxLegLevel);
    type.Field("distances", &RaceLocationData::distances).Required();
    type.Field("Name", &RaceLocationData::Name);
    type.Field("LeagueID", &RaceLocationData::LeagueID);
    type.Field("BackgroundTemplate", &RaceLocationData::BackgroundTemplate);
    type.Field("RoadTemplate", &RaceLocationData::RoadTemplate);
}

float RaceLocationData::TotalRaceDistance() const {
    float miles = 0;
    // Counts the whole location, whichever checkpoint the player has reached: stretches of 0.5, 1
    // and 1.5 miles give 3.
    for (const CheckpointData& checkpoint : distances) miles += checkpoint.Distance;
    return miles;
}

void RaceLocationData::ShouldOpenHomeWindow() const {
    if (TapToStartEnabled) WindowManager::Open<WindowHome>();
}

// LeagueID plays no part in this, so two locations asked at the same moment give the same league.
const ContestLeague& RaceLocationData::CurrentLeague() const {
    return LeaguesNamesDatabase::Instance()->CurrentLeague();
}

}  // namespace game
