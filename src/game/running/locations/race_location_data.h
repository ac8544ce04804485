#pragma once

#include "game/core/singletons/template_loader.h"

namespace game {

struct ContestLeague;

/// One stretch of a location, and what reaching its end pays.
struct CheckpointData {
    static void Describe(Type<CheckpointData>& type);

    float Distance = 0;  ///< Miles.
    int MonetaryReward = 500;
};

/// One location of a sport: its checkpoints, and which of them the player is running towards.
struct RaceLocationData {
    static void Describe(Type<RaceLocationData>& type);

    int Count() const { return static_cast<int>(distances.size()); }
    /// Always that of a checkpoint, whatever is stored.
    int DistanceIndex() const { return Clamp(Stored().GetInt(ID), 0, Count() - 1); }
    void SetDistanceIndex(int index) const { Stored().SetInt(ID, std::min(index, Count() - 1)); }
    /// Stops at the last checkpoint.
    void IncreaseDistancesIndex() const { SetDistanceIndex(DistanceIndex() + 1); }
    void ResetDistanceIndex() const { SetDistanceIndex(0); }

    const CheckpointData& CurrentDistance() const { return distances.at(DistanceIndex()); }
    bool IsLastDistance() const { return DistanceIndex() == Count() - 1; }
    /// Miles.
    float TotalRaceDistance() const;
    /// Opens it, if this location starts with a tap.
    void ShouldOpenHomeWindow() const;
    /// The player's, whatever the location.
    const ContestLeague& CurrentLeague() const;

    std::string ID;  ///< The stored key of the checkpoint index, so unique over all sports.
    bool TapToStartEnabled = true;
    bool ShowGlobe = false;
    TemplateLoader GlobeTemplate;
    TemplateLoader FinishTemplate;
    TemplateLoader ChestTemplate;
    int CompetitorsQty = 0;
    int MaxLegLevel = 0;
    std::vector<CheckpointData> distances;

    // Notes for designers: the league and the scenery come from elsewhere.
    std::string Name;
    std::string LeagueID;
    TemplateLoader BackgroundTemplate;
    TemplateLoader RoadTemplate;
};

}  // namespace game
