#pragma once

#include <string_view>

namespace game {

/// What the endless run announces and listens for on the event bus.
namespace events {

inline constexpr std::string_view StartGamePlay = "StartGamePlay";
/// Carries the new main runner's `Ref<SceneObject>`.
inline constexpr std::string_view PlayerObjectChanged = "PlayerObjectChanged";
/// Carries the player's speed without the boost, as a float.
inline constexpr std::string_view OnSetSpeedChangeDetected = "OnSetSpeedChangeDetected";
/// Carries the player's speed with the boost, as a float.
inline constexpr std::string_view OnPlayerCharacterSpeedChanged = "OnPlayerCharacterSpeedChanged";
inline constexpr std::string_view PlayerSurpassedADistanceThreshold = "PlayerSurpassedADistanceThreshold";
/// Carries the factor of the tap speed-up, as a float.
inline constexpr std::string_view OnTapSpeedUpdates = "OnTapSpeedUpdates";

/// Carries how full the bar is, as a float.
inline constexpr std::string_view OnUpdateBoostBar = "OnUpdateBoostBar";
inline constexpr std::string_view BoostActivated = "BoostActivated";
inline constexpr std::string_view BoostDeactivated = "BoostDeactivated";

/// A new run record has been made.
inline constexpr std::string_view OnRaceStarted = "OnRaceStarted";
inline constexpr std::string_view OnHasCompletedRaceOnStart = "OnHasCompletedRaceOnStart";
/// The checkpoint ahead is the location's last.
inline constexpr std::string_view OnFinalCheckPointStart = "OnFinalCheckPointStart";
/// Carries the `CheckPointReachInfo`, which moves on to the next checkpoint once the raise is over.
inline constexpr std::string_view OnCheckpointReached = "OnCheckpointReached";
inline constexpr std::string_view OpenCheckPointWindow = "OpenCheckPointWindow";
inline constexpr std::string_view OnCheckpointWindowPayoutComplete = "OnCheckpointWindowPayoutComplete";

/// Carries a `std::vector<Ref<Transform>>`.
inline constexpr std::string_view AddTransformsToWorldMover = "AddTransformsToWorldMover";
// These two carry a `Ref<Transform>`.
inline constexpr std::string_view AddTransformToWorldMover = "AddTransformToWorldMover";
inline constexpr std::string_view RemoveSingleTransformToWorldMover = "RemoveSingleTransformToWorldMover";

}  // namespace events

}  // namespace game
