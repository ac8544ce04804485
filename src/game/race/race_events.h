#pragma once

#include <string_view>

namespace game {
namespace events {

// Before the start.
/// The player's `Ref<SceneObject>`.
inline constexpr std::string_view OnRacePlayerSpawned = "OnRacePlayerSpawned";
/// How many bots are coming, as an int.
inline constexpr std::string_view TotalCompetitorsForRace = "Race/TotalCompetitorsForRace";
inline constexpr std::string_view AllCharactersForRaceSpawned = "Race/AllCharactersForRaceSpawned";
/// These two carry the `Ref<Character>` that has entered the standings.
inline constexpr std::string_view OnRacePlayerAdded = "OnRacePlayerAdded";
inline constexpr std::string_view OnRaceNPCAdded = "OnRaceNPCAdded";
/// A `Ref<IFinishLinePosition>`.
inline constexpr std::string_view SetFinishLine = "SetFinishLine";
/// The number to show, as a text.
inline constexpr std::string_view OnChangeGlobalCountdownWindowNumber = "OnChangeGlobalCountdownWindowNumber";

// What the player runs into.
inline constexpr std::string_view OnBoostHit = "OnBoostHit";
/// The player's `Ref<Transform>`.
inline constexpr std::string_view OnObstacleHit = "OnObstacleHit";

// At the finish.
/// The name of the racer's object.
inline constexpr std::string_view CompetitorEndedRace = "CompetitorEndedRace";
/// The player has crossed the line.
inline constexpr std::string_view RaceEventEnded = "RaceEventEnded";
/// A `RaceDataSO::RaceResults`.
inline constexpr std::string_view RaceLeaderboardInfo = "RaceLeaderboardInfo";
inline constexpr std::string_view OnPlayerLose = "OnPlayerLose";
inline constexpr std::string_view RaceFinishedWindowClosed = "RaceFinishedWindowClosed";

}  // namespace events
}  // namespace game
