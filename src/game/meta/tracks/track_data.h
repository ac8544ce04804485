#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/singletons/template_loader.h"

namespace game {

/// One race track: what the designers say of it, and the player's record on it, which lives in the
/// stored settings. A track is known by its address in `RaceDataSO`'s list, so pass it by reference.
struct TrackData {
    static constexpr int NeverRaced = -1;
    static constexpr int LastPodiumPlace = 3;

    static void Describe(Type<TrackData>& type);

    std::string Key() const { return ID + "-RaceCupPointsKey"; }
    std::string KeyPosition() const { return ID + "-RacePosition"; }
    std::string KeyUnlockedSagaMap() const { return ID + "-RaceUnlockedSagaMap"; }

    /// The best place so far.
    int LastPosition() const { return Stored().GetInt(KeyPosition(), NeverRaced); }
    void SetLastPosition(int position) const { Stored().SetInt(KeyPosition(), position); }
    /// Keeps the place if it is the best so far.
    void SetPosition(int position) const;
    /// The player has stood on its podium; a boss must have been beaten, in first place.
    bool Completed() const;
    /// None for a boss that is still to be beaten.
    Sprite MedalSprite() const;

    int TotalCupPointsAccumulated() const { return Stored().GetInt(Key()); }
    void SetTotalCupPointsAccumulated(int cups) const { Stored().SetInt(Key(), cups); }
    /// The sum stays within 0..`TotalCupPoints`.
    void AddCupPoints(int points) const;
    /// "3/5"
    std::string CupsPointsStringWithTotal() const;

    /// The map has played this track's unlock.
    bool AlreadyUnlockedOnSagaMap() const { return Stored().GetInt(KeyUnlockedSagaMap()) == 1; }
    void SetAlreadyUnlockedOnSagaMap(bool unlocked) const { Stored().SetInt(KeyUnlockedSagaMap(), unlocked); }
    /// By the runner's leg level, whatever the current sport.
    bool Locked() const;
    bool PreviousRaceCompleted() const;
    /// A boss before it in the list is still to be beaten.
    bool WaitsForBoss() const;
    /// Cannot be raced yet: the runner's legs are too weak for it, or it waits for a boss.
    bool Barred() const { return Locked() || WaitsForBoss(); }
    bool IsBossRace() const { return BossTemplate.HasTemplate(); }
    /// The worst place that completes the track.
    int LastWinningPlace() const { return IsBossRace() ? 1 : LastPodiumPlace; }

    /// Makes this the current track and goes to the race.
    void Load() const;

    std::string ID;
    std::string Name;
    std::string Title;
    TemplateLoader Template;
    int EntryLegLevel = 0;
    std::string RewardCurrency = "Cash";
    Sprite PreviewSprite;
    std::string LocationName;
    Sprite LocationSkyTexture;
    int TotalCupPoints = 5;
    TemplateLoader BossTemplate;
    int BossSkullsDifficultyQty = 0;
    /// For each rival of the drag race, how many obstacles it may fail to dodge.
    std::vector<int> NpcMissObstaclesCount;
};

}  // namespace game
