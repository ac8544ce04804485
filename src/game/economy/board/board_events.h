// What the merge board and its legs announce on the event bus.
#pragma once

#include <string_view>

namespace game::events {

/// A bool: whether the board has a free cell.
inline constexpr std::string_view CanSpawnMergeLegsOnTheBoard = "CanSpawnMergeLegsOnTheBoard";
inline constexpr std::string_view OnBoardFull = "Legs/OnBoardFull";
inline constexpr std::string_view OnBoardNotFull = "Legs/OnBoardNotFull";
inline constexpr std::string_view CantBuyLeg = "Legs/CantBuyLeg";

// After a merge.
/// An int, when no merge of this sport has made so high a level before.
inline constexpr std::string_view LastLevelOnBoardChanged = "Legs/LastLevelOnBoardChanged";
/// A `LegMergeInfo`.
inline constexpr std::string_view OnNewLegMerged = "OnNewLegMerged";
/// The result, as a `Ref<MergeableSlot>`.
inline constexpr std::string_view OnMergeFinished = "OnMergeFinished";
/// The result's position.
inline constexpr std::string_view EmitStamina = "EmitStamina";

// After a leg has gone onto the runner.
/// A float.
inline constexpr std::string_view SetBoostMultiplier = "SetBoostMultiplier";
/// An int.
inline constexpr std::string_view SetDistancePayout = "SetDistancePayout";
/// The leg's ID.
inline constexpr std::string_view OnLegSentOnPlayer = "OnLegSentOnPlayer";

// At the end of a location.
/// Asks the board to pay out its legs.
inline constexpr std::string_view OnStartBoardPayout = "OnStartBoardPayout";
/// It has done so.
inline constexpr std::string_view OnFinalCheckPointReach = "OnFinalCheckPointReach";

}  // namespace game::events
