#pragma once

#include "game/game.h"

namespace game {

/// The run record: how far the player has come in this location, and the checkpoint ahead. Distances
/// are miles.
struct CheckPointReachInfo {
    /// Nothing for a text that is not such a record.
    static std::optional<CheckPointReachInfo> FromJson(std::string_view json);

    /// Towards the checkpoint, 0..1.
    float Progress() const {
        return CheckpointDistanceInMiles == 0 ? 0 : CurrentDistance / CheckpointDistanceInMiles;
    }
    /// Places count down, so this is negative for a player who has gained some.
    int OpponentsPassed() const {
        return Saturate(std::int64_t{EndLeaderboardPosition} - StartLeaderboardPosition);
    }
    float TotalRemainingDistance() const { return std::max(0.0f, TotalRaceDistance - TotalDistance); }
    std::string CheckPointName() const;
    void SetTotalRaceDistance(float sum) { TotalRaceDistance = sum; }

    void JsonMembers(auto&& member) {
        member("CheckpointDistanceInMiles", CheckpointDistanceInMiles);
        member("AccumulatedCheckpointDistance", AccumulatedCheckpointDistance);
        member("CurrentDistance", CurrentDistance);
        member("TotalDistance", TotalDistance);
        member("StartLeaderboardPosition", StartLeaderboardPosition);
        member("EndLeaderboardPosition", EndLeaderboardPosition);
        member("CurrentPayment", CurrentPayment);
    }

    float CheckpointDistanceInMiles = 0;      ///< The length of the present stretch.
    float AccumulatedCheckpointDistance = 0;  ///< The total distance at which it ends.
    float CurrentDistance = 0;                ///< Since the last checkpoint.
    float TotalDistance = 0;
    float TotalRaceDistance = 0;  ///< The whole location; not stored.
    int StartLeaderboardPosition = 0;
    int EndLeaderboardPosition = 0;
    int CurrentPayment = 0;  ///< The base reward of the checkpoint ahead.
};

}  // namespace game
