#pragma once

#include "game/running/locations/race_location_data.h"

namespace game {

namespace events {
inline constexpr std::string_view OnIncreaseLevelMission = "OnIncreaseLevelMission";
/// A location is over, and the next one has just become current.
inline constexpr std::string_view OnCompleteBestowReward = "EndRaceChest/OnCompleteBestowReward";
}  // namespace events

/// One scenery: the chunks that the endless world is laid from.
struct LocationsVisualTemplates {
    static void Describe(Type<LocationsVisualTemplates>& type);

    TemplateLoader BackgroundTemplate;
    TemplateLoader RoadTemplate;
};

/// A sport's locations and sceneries, how far the player has come through them, and the steps that end
/// a location. All progress is in the stored settings; an index that is outside its list reads as the
/// nearest one inside, and advancing past the end starts the list again.
class RaceLocationsSO final : public DataAsset {
public:
    using RaceLocationData = game::RaceLocationData;
    using LocationsVisualTemplates = game::LocationsVisualTemplates;

    static void Describe(Type<RaceLocationsSO>& type);

    /// Ends the stored keys of everything that a sport keeps for itself.
    const std::string& ID() const { return id; }
    void SetID(std::string value);

    const std::vector<RaceLocationData>& Locations() const { return raceLocations; }
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int index);
    void IncreaseCurrentLocationIndex() { SetCurrentLocationIndex(CurrentLocationIndex() + 1); }
    const RaceLocationData& CurrentLocation() const { return raceLocations.at(CurrentLocationIndex()); }
    const RaceLocationData& NextLocation() const;
    /// -1 for a record that is not one of these.
    int GetLocationIndex(const RaceLocationData& location) const;
    bool IsCurrentLocationFirstCheckpoint() const;

    int CurrentVisualLocationIndex() const;
    void SetCurrentVisualLocationIndex(int index);
    /// Only at every so many checkpoints.
    void IncreaseVisualLocationIndex();
    const LocationsVisualTemplates& CurrentVisualLocation() const;

    /// The board's level cap: the highest of all locations reached so far.
    int MaxLegLevel() const;

    // `from` and `to` count checkpoints over all locations.
    static int GetLocationCheckpointsQty(int from, int to) { return to - from; }
    /// The number of the player's checkpoint within the locations that cover that stretch.
    int GetLocationCurrentCheckpoint(int from, int to) const;

    void ShouldShowHomeWindow() const { CurrentLocation().ShouldOpenHomeWindow(); }
    /// Brings up the chest, if the location has one. A chest with nothing to reveal completes the location.
    void SpawnUnlockBag();
    /// Makes the next location current, and goes on by way of its globe if it has one.
    void TriggerRaceCompleted();
    void SpawnCurrentRaceFinishTemplate() const;
    void SpawnCurrentGlobeFinishTemplate() const;
    /// Opens the one-button window, whose button goes on to the next scene.
    void DisplayUIForGameOver();
    /// Asks the scene to.
    void LoadNextRaceScene() const;

private:
    void OnLoaded() override { SetID(id); }

    std::vector<RaceLocationData> raceLocations;
    std::string onContinueButtonDefaultBehaviour = "OnDefaultUIButtonPressed";
    std::string id;
    std::vector<LocationsVisualTemplates> locationsVisualTemplates;
    int increaseVisualLocationEveryNCheckpoints = 2;

    std::string VisualLocationKey;
    std::string LocationIndexKey;
    std::string MaxLegLevelKey;
};

}  // namespace game
