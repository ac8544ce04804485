/*
 * Keeps the player's position in the track list and works out what each finishing place pays. The
 * current track is a stored index, and each read clamps it and may pull it back to an unbeaten
 * boss, so callers go through CurrentTrackIndex rather than the raw number. A reward is a price
 * times the table entry for the place, then rounded. GetRaceResults reads the current track, so it
 * has to run before IncreaseTrackIndex moves on.
 */
#include "game/race/data/race_data_so.h"

#include "game/core/numbers/math_utils.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/sports/sports_so.h"

namespace game {
namespace {

constexpr std::string_view TrackKey = "RaceTrack";
constexpr float CashStep = 500;
constexpr int LastPlace = std::numeric_limits<int>::max();

// Places count from 1 and rows from 0. In a table of 4, place 1 gives row 0 and place 9 is clamped
// to 4 and gives row 3. The table must not be empty, or the clamp's upper bound would fall below
// its lower one.
int RowOf(int place, const std::vector<int>& table) {
    return Clamp(place, 1, static_cast<int>(table.size())) - 1;
}

int ForPlace(int place, const std::vector<int>& table) {
    return table.at(RowOf(place, table));
}

}  // namespace

void RaceDataSO::Describe(Type<RaceDataSO>& type) {
    type.Field("minCharactersSpeed", &RaceDataSO::minCharactersSpeed);
    type.Field("maxCharactersSpeed", &RaceDataSO::maxCharactersSpeed);
    type.Field("StartRacesMinLevel", &RaceDataSO::StartRacesMinLevel);
    type.Field("MedalSprites", &RaceDataSO::MedalSprites);
    type.Field("PositionsPoints", &RaceDataSO::PositionsPoints).Required();
    type.Field("PositionsRewardMultiplier", &RaceDataSO::PositionsRewardMultiplier).Required();
    type.Field("UseGemException", &RaceDataSO::UseGemException);
    type.Field("roundingValue", &RaceDataSO::roundingValue);
    type.Field("_trackDataList", &RaceDataSO::_trackDataList).Required();
    type.Property("CurrentTrackIndex", &RaceDataSO::CurrentTrackIndex, &RaceDataSO::SetCurrentTrackIndex);
    type.Method("IncreaseTrackIndex", &RaceDataSO::IncreaseTrackIndex);
    type.Method("SpawnTrack", &RaceDataSO::SpawnTrack);
}

int RaceDataSO::CurrentTrackIndex() const {
    const int stored = Clamp(Stored().GetInt(TrackKey), 0, Count() - 1);
    // An older game moved on from a boss that had beaten the player: it comes back to the boss.
    const int boss = FirstBossToBeat();
    // With 7 stored and an unbeaten boss at 4 that was raced before, the result is 4; if that boss
    // was never raced, 7 stands. With no boss left, the index equals Count, so the first test
    // fails before Item is called out of range.
    return boss < stored && Item(boss).LastPosition() != TrackData::NeverRaced ? boss : stored;
}

void RaceDataSO::SetCurrentTrackIndex(int index) {
    Stored().SetInt(TrackKey, std::min(index, Count() - 1));
}

int RaceDataSO::IndexOf(const TrackData& track) const {
    for (int i = 0; i < Count(); ++i) {
        // Compares addresses, so a copy of a track is not found, even with equal contents.
        if (&Item(i) == &track) return i;
    }
    return -1;
}

void RaceDataSO::SetTrack(const TrackData& track) {
    if (const int index = IndexOf(track); index >= 0) SetCurrentTrackIndex(index);
}

void RaceDataSO::IncreaseTrackIndex() {
    if (!CurrentTrackData().Completed()) return;
    SetCurrentTrackIndex(CurrentTrackIndex() + 1);
    DataJustUnlocked = true;
}

int RaceDataSO::GetTrackIndex() const {
    // Searches from the end, so a locked track in the middle does not hide an open one behind it.
    int index = Count() - 1;
    while (index >= 0 && Item(index).Locked()) --index;
    return index;
}

bool RaceDataSO::ValidateTrackIsLocked(const TrackData& track) const {
    const int index = IndexOf(track);
    // The first track has no predecessor, and the test for index > 0 keeps Item(-1) from being
    // asked for.
    return index < 0 || (index > 0 && !Item(index - 1).Completed());
}

int RaceDataSO::FirstBossToBeat() const {
    int index = 0;
    while (index < Count() && (!Item(index).IsBossRace() || Item(index).Completed())) ++index;
    return index;
}

float RaceDataSO::GetSpeed(int legLevel) const {
    const auto legs = static_cast<float>(CurrentSport().LegsData->Count());
    // With 10 legs and the default speeds, level 5 gives 12 + 8 * 0.5 = 16.
    return Lerp(minCharactersSpeed, maxCharactersSpeed, static_cast<float>(legLevel) / legs);
}

float RaceDataSO::PlayerSpeed() const {
    return GetSpeed(CurrentSport().LegsData->Level());
}

int RaceDataSO::GetPoints(int place) const {
    return ForPlace(place, PositionsPoints);
}

int RaceDataSO::GetReward(const TrackData& track, int place, std::string& currency) const {
    currency = track.RewardCurrency;
    // Any currency other than gems is paid by the cash formula.
    return currency == "Gems" ? GetRewardGems(place) : GetCashReward(place);
}

int RaceDataSO::GetCashReward(int place) const {
    const std::int64_t price = CurrentSport().LegsData->Price();
    return MathUtils::RoundToValue(Saturate(price * ForPlace(place, PositionsRewardMultiplier)), CashStep);
}

int RaceDataSO::GetRewardGems(int place) const {
    const std::int64_t price = CharacterSelectionData::Instance()->LastBoughtGemsPrice();
    const int multiplier = UseGemException ? 1 : ForPlace(place, PositionsRewardMultiplier);
    return MathUtils::RoundToValue(Saturate(price * multiplier), static_cast<float>(roundingValue));
}

Sprite RaceDataSO::GetMedalSprite(int place) const {
    const auto row = static_cast<std::size_t>(RowOf(place, PositionsPoints));
    // The row is limited by the points table, not by the medals: with 8 rows of points and 3
    // medals, place 4 is row 3 and gets an empty sprite.
    return row < MedalSprites.size() ? MedalSprites[row] : Sprite();
}

RaceDataSO::RaceResults RaceDataSO::GetRaceResults(int place) const {
    const ContestLeague& league = LeaguesNamesDatabase::Instance()->CurrentLeague();
    const TrackData& track = CurrentTrackData();
    // Beyond every table, which pays as their last row.
    const int paid = track.IsBossRace() && place > track.LastWinningPlace() ? LastPlace : place;
    std::string currency;
    const int reward = GetReward(paid, currency);
    // Position and medal keep the real place, while reward and points use the paid one.
    return {.Position = place,
            .Reward = reward,
            .RewardCurrency = currency,
            .CupPoints = GetPoints(paid),
            .League = league.Name,
            .LeagueSprite = league.RibbonImage,
            .MedalSprite = GetMedalSprite(place),
            .IsBossRace = track.IsBossRace()};
}

}  // namespace game
