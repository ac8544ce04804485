/*
 * Adds up the miles run in each frame and, once the total reaches the current goal, either opens
 * the next stretch or ends the location. OnStart loads the stored record or makes a new one and
 * publishes it; OnUpdate then advances that same object, so readers of the shared pointer see the
 * progress as it happens. Which checkpoint and location are current is kept by the sport's race
 * locations, and the record's goal is rebuilt from them for each stretch. OnCompleteBestowReward
 * clears the stored run.
 */
#include "game/running/checkpoints/check_points_controller.h"

#include "game/core/events/event_manager.h"
#include "game/core/json/json_codec.h"
#include "game/economy/board/board_events.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/ranking/leaderboard.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"

namespace game {

namespace {

// Holds its own share of the record, so the last numbers stay readable after ResetSaveData drops
// the controller's pointer.
RunLocal<CheckPointsController::Record> liveRecord;

const RaceLocationData& Location() {
    return CurrentSport().RaceLocations->CurrentLocation();
}

}  // namespace

void CheckPointsController::Describe(Type<CheckPointsController>& type) {
    type.Field("useRaceMode", &CheckPointsController::useRaceMode);
    type.Field("shouldResetDistanceIndex", &CheckPointsController::shouldResetDistanceIndex);
    type.Field("disabled", &CheckPointsController::disabled);
    type.Method("FinalCheckPointReachDispatch", &CheckPointsController::FinalCheckPointReachDispatch);
    type.Method("ResetSaveData", &CheckPointsController::ResetSaveData);
    type.Method("Save", &CheckPointsController::Save);
}

const CheckPointsController::Record& CheckPointsController::CheckPointReachInfo() {
    return *liveRecord;
}

void CheckPointsController::SetCheckPointReachInfo(Record record) {
    *liveRecord = std::move(record);
}

bool CheckPointsController::LastDistance() {
    return Location().IsLastDistance();
}

void CheckPointsController::ValidateIsLastDistance() {
    if (LastDistance()) EventManager::Instance()->RaiseEvent(events::OnFinalCheckPointStart);
}

// The length of the current stretch, not the mile at which it ends; BeginStretch works that out.
float CheckPointsController::NextCheckpointDistance() {
    return Location().CurrentDistance().Distance;
}

const std::string& CheckPointsController::PlayerRunDistanceKey() {
    // Built once, so the controller keeps the key of the sport that was current at the first call.
    if (_playerRunDistanceKey.empty())
        _playerRunDistanceKey = "PlayerRunDistance" + CurrentSport().RaceLocations->ID();
    return _playerRunDistanceKey;
}

void CheckPointsController::OnStart() {
    if (disabled) return;
    EventManager::Instance()->RegisterForEvent(events::OnCompleteBestowReward,
                                               {this, &CheckPointsController::ResetSaveData});
    DataManager::Instance()->Add(this);
    // Loading must come first: SetCheckpointReachInfo takes a record that is still null as the
    // sign of a new run.
    Load();
    SetCheckpointReachInfo();
    ValidateIsLastDistance();
}

void CheckPointsController::OnUpdate() {
    if (disabled || !_checkPointReachInfo) return;
    // At speed 10 and a frame of 0.02 s this adds 10 * 0.000621371 * 0.02, or about 0.000124
    // miles.
    const float miles = Character::Instance()->Speed() * MilesPerMetre * Time::Delta();
    _checkPointReachInfo->CurrentDistance += miles;
    _checkPointReachInfo->TotalDistance += miles;
    ValidateCheckPointReached(_checkPointReachInfo->AccumulatedCheckpointDistance);
}

void CheckPointsController::OnDestroy() {
    DataManager::Remove(this);
    EventManager::UnRegisterForEvent(events::OnCompleteBestowReward,
                                     {this, &CheckPointsController::ResetSaveData});
}

void CheckPointsController::Load() {
    const std::string json = Stored().GetString(PlayerRunDistanceKey());
    // Here and below, data that is absent or can't be parsed leaves the record null, and so leads
    // to a new run.
    if (json.empty()) return;
    const auto stored = game::CheckPointReachInfo::FromJson(json);
    if (!stored) return;
    _checkPointReachInfo = std::make_shared<game::CheckPointReachInfo>(*stored);
    _checkPointReachInfo->SetTotalRaceDistance(Location().TotalRaceDistance());
}

void CheckPointsController::Save() {
    // After ResetSaveData there is no record, so a later save can't bring the deleted key back.
    if (!_checkPointReachInfo) return;
    if (const auto json = JsonCodec::SerializeObject(*_checkPointReachInfo))
        Stored().SetString(PlayerRunDistanceKey(), *json);
    Stored().Flush();
}

void CheckPointsController::ResetSaveData() {
    _checkPointReachInfo.reset();
    Stored().DeleteKey(PlayerRunDistanceKey());
}

void CheckPointsController::SetCheckpointReachInfo() {
    const bool isNew = !_checkPointReachInfo;
    if (isNew) {
        _checkPointReachInfo = std::make_shared<game::CheckPointReachInfo>();
        _checkPointReachInfo->SetTotalRaceDistance(Location().TotalRaceDistance());
        BeginStretch(0, Leaderboard::PlayerPosition());
    }
    SetCheckPointReachInfo(_checkPointReachInfo);

    const bool waitsForTap = isNew && Location().TapToStartEnabled;
    // A resumed run doesn't wait for the tap. The start is put off by a frame, so StartGamePlay
    // comes after the OnRaceStarted raised below.
    if (!waitsForTap && CharacterSelectionData::HaveSelectedCharacter()) StartInNextFrame().Start();
    if (isNew) EventManager::Instance()->RaiseEvent(events::OnRaceStarted);
}

Task CheckPointsController::StartInNextFrame() {
    co_await NextFrame();
    ValidateRaceCompletionAtTheStart();
}

void CheckPointsController::ValidateRaceCompletionAtTheStart() {
    EventManager::Instance()->RaiseEvent(events::StartGamePlay);
    // A record loaded with its last goal already reached has no stretch left to count. The goal is
    // read through the published record, which therefore must be set before this runs.
    if (!SurpassedDistance(CheckPointReachInfo()->AccumulatedCheckpointDistance) || !CheckIfRaceEnded())
        return;
    EventManager::Instance()->RaiseEvent(events::OnHasCompletedRaceOnStart);
    SetEnabled(false);
}

// The target is passed by value, so it still holds the old goal after BeginStretch has overwritten
// the one in the record.
void CheckPointsController::ValidateCheckPointReached(float target) {
    if (!SurpassedDistance(target)) return;
    const Ref<Leaderboard> ranking = Leaderboard::Instance();
    // Nothing has been changed yet, so OnUpdate makes the same check again in the next frame.
    if (!ranking || !ranking->PlayerCompetitor) return;

    const int place = ranking->PlayerCompetitor->Position;
    _checkPointReachInfo->EndLeaderboardPosition = place;
    // Only the stretch's own distance restarts. TotalDistance runs on, since the goals are
    // measured from the start of the run.
    _checkPointReachInfo->CurrentDistance = 0;
    Character::Instance()->DisableSuperSpeed();
    if (CheckIfRaceEnded()) return EndLocation();

    AnnounceCheckpoint();
    // A listener may have ended the location.
    if (!_checkPointReachInfo) return;
    // The index moves before the two calls that read it: ValidateIsLastDistance and BeginStretch
    // must see the next checkpoint, not the one just reached.
    Location().IncreaseDistancesIndex();
    CurrentSport().RaceLocations->IncreaseVisualLocationIndex();
    ValidateIsLastDistance();
    BeginStretch(target, place);
    Save();
    EventManager::Instance()->RaiseEvent(events::OnIncreaseLevelMission);
}

void CheckPointsController::AnnounceCheckpoint() const {
    // This copy of the pointer keeps the record alive while listeners hold a reference to it, even
    // if one of them calls ResetSaveData.
    const Record record = _checkPointReachInfo;
    EventManager::Instance()->RaiseEvent<game::CheckPointReachInfo>(events::OnCheckpointReached, *record);
    EventManager::Instance()->RaiseEvent(events::OpenCheckPointWindow);
}

void CheckPointsController::EndLocation() {
    EventManager::Instance()->RaiseEvent(events::OnFinalCheckPointReach);
    AnnounceCheckpoint();
    // ResetSaveData listens to this event and drops the record, so the announcement above, which
    // reads it, has to come first.
    EventManager::Instance()->RaiseEvent(events::OnCompleteBestowReward);
    // Location() looks up the current location at each call, so the finished one must be reset
    // before the location index moves on.
    Location().ResetDistanceIndex();
    CurrentSport().RaceLocations->IncreaseCurrentLocationIndex();
    SetEnabled(false);
}

void CheckPointsController::BeginStretch(float from, int place) const {
    const CheckpointData& checkpoint = Location().CurrentDistance();
    // Goals add up: with stretches of 0.5 and 0.7 miles, the first call sets 0 + 0.5 and the
    // second 0.5 + 0.7 = 1.2, while CheckpointDistanceInMiles holds just 0.7.
    _checkPointReachInfo->AccumulatedCheckpointDistance = from + checkpoint.Distance;
    _checkPointReachInfo->CheckpointDistanceInMiles = checkpoint.Distance;
    _checkPointReachInfo->CurrentPayment = checkpoint.MonetaryReward;
    _checkPointReachInfo->StartLeaderboardPosition = place;
}

void CheckPointsController::FinalCheckPointReachDispatch() const {
    if (shouldResetDistanceIndex) Location().ResetDistanceIndex();
    EventManager::Instance()->RaiseEvent(events::OnStartBoardPayout);
}

}  // namespace game
