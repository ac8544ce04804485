/*
 * Keeps the player's record on a track and decides whether the track is completed, locked or held
 * back by a boss. Places and cup points are read from the stored settings at each call, so the
 * methods can be const and still change the record. Questions about the order of tracks go to
 * RaceDataSO, and the leg level comes from the runner's data.
 */
#include "game/meta/tracks/track_data.h"

#include "game/meta/settings/scene_loader_window.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void TrackData::Describe(Type<TrackData>& type) {
    type.Field("ID", &TrackData::ID).Required();
    type.Field("Name", &TrackData::Name);
    type.Field("Title", &TrackData::Title);
    type.Field("Template", &TrackData::Template);
    type.Field("EntryLegLevel", &TrackData::EntryLegLevel);
    type.Field("RewardCurrency", &TrackData::RewardCurrency);
    type.Field("PreviewSprite", &TrackData::PreviewSprite);
    type.Field("LocationName", &TrackData::LocationName);
    type.Field("LocationSkyTexture", &TrackData::LocationSkyTexture);
    type.Field("TotalCupPoints", &TrackData::TotalCupPoints);
    type.Field("BossTemplate", &TrackData::BossTemplate);
    type.Field("BossSkullsDifficultyQty", &TrackData::BossSkullsDifficultyQty);
    type.Field("NpcMissObstaclesCount", &TrackData::NpcMissObstaclesCount);
}

void TrackData::SetPosition(int position) const {
    const int best = LastPosition();
    // A lower place is better. NeverRaced needs its own test: it is -1, and no real place is below
    // that, so a first result would never be kept.
    if (best == NeverRaced || position < best) SetLastPosition(position);
}

bool TrackData::Completed() const {
    const int best = LastPosition();
    // Without the first test, -1 would pass as a winning place. Third place completes an ordinary
    // track but not a boss race.
    return best != NeverRaced && best <= LastWinningPlace();
}

Sprite TrackData::MedalSprite() const {
    const int best = LastPosition();
    // A boss race finished second has a stored place but still gives no medal.
    if (best == NeverRaced || (IsBossRace() && !Completed())) return {};
    return RaceDataSO::Instance()->GetMedalSprite(best);
}

void TrackData::AddCupPoints(int points) const {
    // Added in 64 bits so that a large number of points cannot overflow. With 3 of 5 cups, adding
    // 4 gives 7, kept as 5; adding -4 gives -1, kept as 0.
    const int sum = Saturate(std::int64_t{TotalCupPointsAccumulated()} + points);
    SetTotalCupPointsAccumulated(Clamp(sum, 0, TotalCupPoints));
}

std::string TrackData::CupsPointsStringWithTotal() const {
    return std::to_string(TotalCupPointsAccumulated()) + "/" + std::to_string(TotalCupPoints);
}

bool TrackData::Locked() const {
    // Reaching the entry level exactly is enough: level 4 opens a track that asks for 4. The list
    // of sports must contain RunnerID, as the result of Item is used unchecked.
    return SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData->Level() < EntryLegLevel;
}

bool TrackData::PreviousRaceCompleted() const {
    return !RaceDataSO::Instance()->ValidateTrackIsLocked(*this);
}

bool TrackData::WaitsForBoss() const {
    const RaceDataSO& races = *RaceDataSO::Instance();
    const int index = races.IndexOf(*this);
    // The boss itself does not wait: with the first unbeaten boss at index 4, track 4 is free and
    // track 5 waits.
    return index > races.FirstBossToBeat();
}

void TrackData::Load() const {
    // Set before the load, which is given only the scene's name and not the track. Barred is not
    // checked here.
    RaceDataSO::Instance()->SetTrack(*this);
    WindowManager::GetWindow<SceneLoaderWindow>()->LoadSceneAsync("Race-New");
}

}  // namespace game
