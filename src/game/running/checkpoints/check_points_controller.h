#pragma once

#include "game/core/saving/data_manager.h"
#include "game/running/checkpoints/check_point_reach_info.h"

namespace game {

/// Turns the main runner's speed into miles of the run record, and announces each checkpoint. The record
/// is stored for each sport, so a run goes on where it stopped, until its location is over.
class CheckPointsController final : public Component, public ISave {
public:
    using Record = std::shared_ptr<game::CheckPointReachInfo>;

    static constexpr float MilesPerMetre = 6.21371e-4f;

    static void Describe(Type<CheckPointsController>& type);

    /// The live record; null before any run. It outlasts its location, until the next run starts.
    static const Record& CheckPointReachInfo();
    static void SetCheckPointReachInfo(Record record);
    /// Whether the checkpoint ahead is the location's last.
    static bool LastDistance();
    /// Announces it if so.
    static void ValidateIsLastDistance();
    static float NextCheckpointDistance();

    const std::string& PlayerRunDistanceKey();
    void Load();
    void Save() override;
    void ResetSaveData();

    /// Publishes the loaded record, or else a new one.
    void SetCheckpointReachInfo();
    void OnCharacterSelected() const { SetCheckPointReachInfo(_checkPointReachInfo); }
    /// Starts the run, and stops counting if it has nowhere left to go.
    void ValidateRaceCompletionAtTheStart();
    /// A checkpoint waits until the ranking has the player's entry.
    void ValidateCheckPointReached(float target);
    /// Starts the board's payout.
    void FinalCheckPointReachDispatch() const;
    bool CheckIfRaceEnded() const { return useRaceMode && LastDistance(); }
    bool SurpassedDistance(float target) const {
        return _checkPointReachInfo && target <= _checkPointReachInfo->TotalDistance;
    }

    /// Set before its start, it makes the controller do nothing at all.
    bool disabled = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Task StartInNextFrame();
    void AnnounceCheckpoint() const;
    void EndLocation();
    /// Points the record at the location's current checkpoint, which begins at `from`.
    void BeginStretch(float from, int place) const;

    bool useRaceMode = true;  ///< The last checkpoint ends the location here, with no chest.
    bool shouldResetDistanceIndex = true;

    Record _checkPointReachInfo;
    std::string _playerRunDistanceKey;
};

}  // namespace game
