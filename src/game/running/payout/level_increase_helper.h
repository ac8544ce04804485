#pragma once

#include "game/core/events/event_payloads.h"

namespace game {

namespace events {
inline constexpr std::string_view OnMissionStarted = "OnMissionStarted";
inline constexpr std::string_view OnMissionCompleted = "OnMissionCompleted";
}  // namespace events

/// Keeps the counters that analytics report, for all sports together, and marks where a mission starts and
/// ends. A mission is the way to one checkpoint, or a location's end. It counts only while it is enabled.
class LevelIncreaseHelper final : public Component {
public:
    static void Describe(Type<LevelIncreaseHelper>& type);

    /// The highest leg level ever merged.
    static int CurrentLevelNumber();
    static int CurrentMissionID();
    static int LegsBoughtCounter();

    /// Stores the level and flushes the stored settings.
    static void SaveData(int levelNumber);
    void IncreaseCurrentMissionCount();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void NoteMerge(const LegMergeInfo& merge);
    void CountBoughtLeg();
    void StartMission();
    void CompleteMission();

    std::string onLevelLegChange = "OnNewLegMerged";
    std::string onCheckPointWindowPayoutComplete = "OnCheckpointWindowPayoutComplete";
    std::string onCheckpointReached = "OnCheckpointReached";
};

}  // namespace game
