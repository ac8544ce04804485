#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/canvas/atlas/sprite.h"
#include "game/core/singletons/singleton_data_asset.h"
#include "game/economy/legs/legs_board_base_level_so.h"
#include "game/economy/legs/legs_so.h"
#include "game/running/locations/race_locations_so.h"

namespace engine {
class AnimatorController;
}

namespace game {

/// One sport: its legs, its locations, when it unlocks and how it is presented.
struct SportsData {
    static void Describe(Type<SportsData>& type);

    /// The presence of a stored key named like the sport says so, whatever its value.
    bool Unlocked() const { return Stored().HasKey(ID) || UnlocksBeatingCheckpoint == 0; }
    void Unlock() const { Stored().SetInt(ID, 0); }
    /// Nothing locks a sport again.
    void SetUnlocked(bool /*value*/) const { Unlock(); }
    bool IsUnlockable() const { return UnlocksBeatingCheckpoint > 0; }
    /// Which leg is bought at the worn level; null when the table starts above it.
    const LegBoardData* GetBoardLegLast() const {
        return LegsBoardBaseLevelData->FindLast(LegsData->Level());
    }
    /// The player's comes from the selected character.
    Ref<AnimatorController> GetAnimatorController(bool isPlayer) const;

    std::string ID;
    std::string Name;
    std::string ShortName;
    Sprite UnlockSprite;
    Sprite UnlockSpriteBG;
    Sprite SportButtonSprite;
    int UnlocksBeatingCheckpoint = 0;  ///< Counted over all locations; 0 is open from the start.
    int UnlocksAfterLegLevel = 0;      ///< The runner's level from which the sport's toggle works.
    std::string LegLevelSportForUnlock;
    std::string GoNowText;
    std::string NoKeepThisSportText;
    std::string SwitchThisSportText;
    Ref<LegsSO> LegsData;
    Ref<LegsBoardBaseLevelSO> LegsBoardBaseLevelData;
    Ref<RaceLocationsSO> RaceLocations;
    Ref<AnimatorController>
        PlayerRuntimeAnimatorController;  ///< For designers: the character brings its own.
    Ref<AnimatorController> NpcRuntimeAnimatorController;
    std::string NPCLegID;      ///< The name of the joggers' leg model.
    std::string NPCLegWearID;  ///< And of their feet-wear.
};

/// The sports, and which one is being played. A scene serves one sport: switching only stores the
/// choice, and a scene load must follow.
class SportsSO final : public SingletonDataAsset<SportsSO> {
public:
    using SportsData = game::SportsData;

    static constexpr std::string_view RunnerID = "RUNNER";
    static constexpr std::string_view SkateID = "SKATE";

    static void Describe(Type<SportsSO>& type);

    std::string SelectedDataID() const;
    void SetSelectedDataID(std::string_view id);
    /// A stored ID that no sport has is replaced by that of the first sport.
    const SportsData& CurrentData();

    // These give null when there is no such sport.
    const SportsData* Item(std::string_view sportID) const;
    /// The one before the last switch of this run.
    const SportsData* LastSport() const { return Item(_previousSelectedDataID); }
    const SportsData* GetOtherSport();

    int SportsUnlocked() const;
    /// The first sport that is still locked, with the percent of the way to it before and after the current
    /// checkpoint. Null, and both 0, when there is none.
    const SportsData* GetUnlockDataForNextLockedSport(int& lastProgress, int& currentProgress);

    void SwitchToNextSport();
    void SwitchToPreviousSport();
    /// Also unlocks it.
    void SetNewSportTo(std::string_view id);
    void SetSportToRunner() { SetSelectedDataID(RunnerID); }
    void SetSportToSkate() { SetSelectedDataID(SkateID); }

    // For scenes, which cannot name the current sport's locations.
    void ShouldShowHomeWindow() { CurrentData().RaceLocations->ShouldShowHomeWindow(); }
    void TriggerRaceCompleted() { CurrentData().RaceLocations->TriggerRaceCompleted(); }
    void DisplayUIForGameOver() { CurrentData().RaceLocations->DisplayUIForGameOver(); }
    void SpawnUnlockBag() { CurrentData().RaceLocations->SpawnUnlockBag(); }
    void SpawnCurrentRaceFinishTemplate() { CurrentData().RaceLocations->SpawnCurrentRaceFinishTemplate(); }

private:
    std::vector<SportsData> sportsData;

    std::string _previousSelectedDataID;
};

inline const SportsData& CurrentSport() {
    return SportsSO::Instance()->CurrentData();
}

}  // namespace game
