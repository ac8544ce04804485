/*
 * Turns events of the board and the run into stored counters and mission events. The counters live
 * in the stored settings, not in the component, so the static getters work without an instance.
 * Handlers are attached while the component is enabled; the first mission starts shortly after the
 * component does, later ones when a payout is announced as complete.
 */
#include "game/running/payout/level_increase_helper.h"

#include "game/core/scheduling/action_scheduler.h"
#include "game/economy/legs/legs_so.h"
#include "game/running/locations/race_locations_so.h"

namespace game {
namespace {

// Changing one of these strings makes its counter start over, as the old value is no longer found.
constexpr std::string_view LevelKey = "legLevelIndex";
constexpr std::string_view MissionKey = "levelMissionKey";
constexpr std::string_view LegsBoughtKey = "LegsBoughtCounterKey";

/// By then the run's record exists, which is what analytics name the mission after.
constexpr int FramesBeforeFirstMission = 2;

}  // namespace

void LevelIncreaseHelper::Describe(Type<LevelIncreaseHelper>& type) {
    type.Field("onLevelLegChange", &LevelIncreaseHelper::onLevelLegChange);
    type.Field("onCheckPointWindowPayoutComplete", &LevelIncreaseHelper::onCheckPointWindowPayoutComplete);
    type.Field("onCheckpointReached", &LevelIncreaseHelper::onCheckpointReached);
    type.Method("IncreaseCurrentMissionCount", &LevelIncreaseHelper::IncreaseCurrentMissionCount);
}

int LevelIncreaseHelper::CurrentLevelNumber() {
    return Stored().GetInt(LevelKey, 1);
}

int LevelIncreaseHelper::CurrentMissionID() {
    return Stored().GetInt(MissionKey, 1);
}

int LevelIncreaseHelper::LegsBoughtCounter() {
    return Stored().GetInt(LegsBoughtKey);
}

// Writes whatever it is given, even a lower level; keeping the highest is up to `NoteMerge`. The
// other two counters are set without a flush here.
void LevelIncreaseHelper::SaveData(int levelNumber) {
    Stored().SetInt(LevelKey, levelNumber);
    Stored().Flush();
}

// Adds in 64 bits, so that the step past the largest int cannot overflow before `Saturate` brings
// it back into range.
void LevelIncreaseHelper::IncreaseCurrentMissionCount() {
    Stored().SetInt(MissionKey, Saturate(std::int64_t{CurrentMissionID()} + 1));
}

void LevelIncreaseHelper::OnEnable() {
    using Self = LevelIncreaseHelper;
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<LegMergeInfo>(onLevelLegChange, {this, &Self::NoteMerge});
    bus->RegisterForEvent(events::OnIncreaseLevelMission, {this, &Self::IncreaseCurrentMissionCount});
    bus->RegisterForEvent(onCheckPointWindowPayoutComplete, {this, &Self::StartMission});
    bus->RegisterForEvent(onCheckpointReached, {this, &Self::CompleteMission});
    bus->RegisterForEvent(events::AddBaseLegToBoard, {this, &Self::CountBoughtLeg});
}

void LevelIncreaseHelper::OnStart() {
    ActionScheduler::Instance()->LoadNextFrameAction(FramesBeforeFirstMission,
                                                     Handler<>(this, &LevelIncreaseHelper::StartMission));
}

// Mirrors `OnEnable` pair by pair. The event names held in fields must not change in between, or
// the old handler would stay registered.
void LevelIncreaseHelper::OnDisable() {
    using Self = LevelIncreaseHelper;
    EventManager::UnRegisterForEvent<LegMergeInfo>(onLevelLegChange, {this, &Self::NoteMerge});
    EventManager::UnRegisterForEvent(events::OnIncreaseLevelMission,
                                     {this, &Self::IncreaseCurrentMissionCount});
    EventManager::UnRegisterForEvent(onCheckPointWindowPayoutComplete, {this, &Self::StartMission});
    EventManager::UnRegisterForEvent(onCheckpointReached, {this, &Self::CompleteMission});
    EventManager::UnRegisterForEvent(events::AddBaseLegToBoard, {this, &Self::CountBoughtLeg});
}

void LevelIncreaseHelper::NoteMerge(const LegMergeInfo& merge) {
    // With 5 stored, merging a 4 or another 5 writes nothing and a 6 is saved. The counter reads 1
    // at first, so a level 1 merge is not stored.
    if (merge.level > CurrentLevelNumber()) SaveData(merge.level);
}

void LevelIncreaseHelper::CountBoughtLeg() {
    Stored().SetInt(LegsBoughtKey, Saturate(std::int64_t{LegsBoughtCounter()} + 1));
}

// A payout that ends in a change of sport is not announced, so it does not lead here.
void LevelIncreaseHelper::StartMission() {
    EventManager::Instance()->RaiseEvent(events::OnMissionStarted);
}

void LevelIncreaseHelper::CompleteMission() {
    EventManager::Instance()->RaiseEvent(events::OnMissionCompleted);
}

}  // namespace game
