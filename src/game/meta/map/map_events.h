#pragma once

#include "game/core/events/event_manager.h"

namespace game {

struct TrackData;

/// How a track travels on the bus.
using TrackRef = std::reference_wrapper<const TrackData>;
template <>
inline constexpr std::string_view PayloadName<TrackRef> = "TrackData";

namespace events {

/// A `TrackRef`: the track that the pop-up is to show.
inline constexpr std::string_view UpdateTrackDetailsSagaMapPopup = "SagaMap/UpdateTrackDetailsSagaMapPopup";
/// A `Ref<LegsSelector>`, for the pop-up to keep.
inline constexpr std::string_view UpdateLegsSagaMapPopup = "SagaMap/UpdateLegsSagaMapPopup";
/// Has every node play its unlock, if that is due.
inline constexpr std::string_view SagaMapDoUnlockAnimations = "SagaMapDoUnlockAnimations";
inline constexpr std::string_view OnRankingChanged = "WorldWideLeaderboard/OnRankingChanged";

}  // namespace events

}  // namespace game
