/*
 * Keeps the player's place on the league ladder as one stored index. Reads clamp it and writes
 * ignore values outside the ladder, so the lookups can rely on it. CurrentLeague and Get may move
 * the player up, while GetNext only looks.
 */
#include "game/meta/leagues/leagues_names_database.h"

#include "game/economy/wallet/currency_controller.h"

namespace game {
namespace {

constexpr std::string_view LeagueKey = "LastUsedLeagueKey";

}  // namespace

void ContestLeague::Describe(Type<ContestLeague>& type) {
    type.Field("ID", &ContestLeague::ID).Required();
    type.Field("Name", &ContestLeague::Name);
    type.Field("MaxCups", &ContestLeague::MaxCups);
    type.Field("RibbonImage", &ContestLeague::RibbonImage);
    type.Field("LeaderBoardSprite", &ContestLeague::LeaderBoardSprite);
    type.Field("LeagueColorRibbon", &ContestLeague::LeagueColorRibbon);
    type.Field("ImageMedal", &ContestLeague::ImageMedal);
}

void LeaguesNamesDatabase::Describe(Type<LeaguesNamesDatabase>& type) {
    type.Field("contestLeague", &LeaguesNamesDatabase::contestLeague).Required();
    type.Property("CurrentLeagueIndex", &LeaguesNamesDatabase::CurrentLeagueIndex,
                  &LeaguesNamesDatabase::SetCurrentLeagueIndex);
}

int LeaguesNamesDatabase::CurrentLeagueIndex() const {
    // In a ladder of five leagues, a stored 7 reads as 4.
    return Clamp(Stored().GetInt(LeagueKey), 0, Count() - 1);
}

void LeaguesNamesDatabase::SetCurrentLeagueIndex(int index) {
    if (index >= 0 && index < Count()) Stored().SetInt(LeagueKey, index);
}

const ContestLeague& LeaguesNamesDatabase::CurrentLeague() {
    const int index = CurrentLeagueIndex();
    const int cups = CurrencyController::Instance()->GetCurrency<Cups>()->Current();
    // In the last league index + 1 equals Count, which the setter ignores. With limits of 100 and
    // 200, a player in the first league with 250 cups needs two calls to reach the third.
    if (cups >= contestLeague.at(index).MaxCups) SetCurrentLeagueIndex(index + 1);
    return contestLeague.at(CurrentLeagueIndex());
}

const ContestLeague& LeaguesNamesDatabase::Get(std::string_view identity) {
    const auto found = std::ranges::find(contestLeague, identity, &ContestLeague::ID);
    // An unknown ID becomes -1, which the max below turns into staying put. A lower league does
    // the same: at index 2, finding 1 keeps 2.
    const int index = found == contestLeague.end() ? -1 : static_cast<int>(found - contestLeague.begin());
    SetCurrentLeagueIndex(std::max(CurrentLeagueIndex(), index));
    return contestLeague.at(CurrentLeagueIndex());
}

const ContestLeague& LeaguesNamesDatabase::GetNext() const {
    return contestLeague.at(NextLeagueIsValid() ? CurrentLeagueIndex() + 1 : 0);
}

}  // namespace game
