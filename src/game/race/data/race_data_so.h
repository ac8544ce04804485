#pragma once

#include "game/core/singletons/singleton_data_asset.h"
#include "game/meta/tracks/track_data.h"

namespace game {

/// The rules of the track races: the tracks and which one is current, how fast a leg races, and what
/// each place wins. A place beyond one of the tables takes its last entry.
class RaceDataSO final : public SingletonDataAsset<RaceDataSO> {
public:
    /// How one race ended for the player.
    struct RaceResults {
        int Position = 0;
        int Reward = 0;
        std::string RewardCurrency;
        int CupPoints = 0;
        std::string League;
        Sprite LeagueSprite;
        Sprite MedalSprite;
        bool IsBossRace = false;
    };

    static void Describe(Type<RaceDataSO>& type);

    int Count() const { return static_cast<int>(_trackDataList.size()); }
    const TrackData& Item(int index) const { return _trackDataList.at(index); }
    /// Always that of a track, whatever is stored, and never beyond a boss that has beaten the player.
    int CurrentTrackIndex() const;
    void SetCurrentTrackIndex(int index);
    const TrackData& CurrentTrackData() const { return Item(CurrentTrackIndex()); }
    /// Does nothing for a track that is not one of the list's own.
    void SetTrack(const TrackData& track);
    /// Moves on when the current track is completed.
    void IncreaseTrackIndex();
    /// The last track that the leg level has opened, or -1.
    int GetTrackIndex() const;
    /// Whether the track before it is still to be completed, or it is not in the list.
    bool ValidateTrackIsLocked(const TrackData& track) const;
    /// The index of the first boss track that is not completed; `Count` when there is none.
    int FirstBossToBeat() const;
    /// -1 when it is not in the list.
    int IndexOf(const TrackData& track) const;
    bool ValidateRaceShowLevel(int legLevel) const { return legLevel >= StartRacesMinLevel; }
    void SpawnTrack() const { CurrentTrackData().Template.InstantiateTemplate(); }

    float GetSpeed(int legLevel) const;
    /// Of the worn leg.
    float PlayerSpeed() const;

    // What a place on the current track wins, at today's prices.
    int GetPoints(int place) const;
    int GetReward(int place, std::string& currency) const {
        return GetReward(CurrentTrackData(), place, currency);
    }
    int GetReward(const TrackData& track, int place, std::string& currency) const;
    int GetCashReward(int place) const;
    int GetRewardGems(int place) const;
    /// Empty for a place without a medal.
    Sprite GetMedalSprite(int place) const;
    /// A boss that beats the player pays what the last place of an ordinary race pays.
    RaceResults GetRaceResults(int place) const;

    int StartRacesMinLevel = 0;
    std::vector<Sprite> MedalSprites;
    std::vector<int> PositionsPoints;
    std::vector<int> PositionsRewardMultiplier;
    /// Every place wins the same gems.
    bool UseGemException = true;
    /// The current track has moved on in this run of the game.
    bool DataJustUnlocked = false;

private:
    float minCharactersSpeed = 12;
    float maxCharactersSpeed = 20;
    int roundingValue = 100;  ///< The step of gem rewards; 0 leaves them as they are.
    std::vector<TrackData> _trackDataList;
};

}  // namespace game
