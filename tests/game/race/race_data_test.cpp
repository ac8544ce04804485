/*
 * Checks the rules for leagues, tracks, medals and rewards straight on the shared data, without
 * running a race. A test adds cups, writes stored numbers or sets a finishing place, and then
 * reads the result back through the same objects. Some reads move state on, so the order of the
 * expectations within a test is part of what it checks.
 */
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "support/game_test.h"

namespace game {
namespace {

class RaceDataTest : public GameTest {
protected:
    static RaceDataSO& Races() { return *RaceDataSO::Instance(); }
    static LeaguesNamesDatabase& Leagues() { return *LeaguesNamesDatabase::Instance(); }
};

TEST_F(RaceDataTest, CupsPromoteOneLeagueAtEachLookAndNothingDemotes) {
    CurrencyController::Instance()->Add<Cups>(20);
    // Each call moves up by at most one league: Silver, then Gold, and the third shows that 20
    // cups reach no further.
    EXPECT_EQ(Leagues().CurrentLeague().ID, "Silver");
    EXPECT_EQ(Leagues().CurrentLeague().ID, "Gold");
    EXPECT_EQ(Leagues().CurrentLeague().ID, "Gold");
    EXPECT_EQ(Leagues().Get("Bronze").ID, "Gold");
    EXPECT_EQ(Leagues().Get("Tin").ID, "Gold");
    EXPECT_EQ(Leagues().Get("Legend").ID, "Legend");

    CurrencyController::Instance()->Add<Cups>(1000);
    EXPECT_EQ(Leagues().CurrentLeague().ID, "Legend");
    // Past the last league the next one wraps round to the first.
    EXPECT_EQ(Leagues().GetNext().ID, "Bronze");
}

TEST_F(RaceDataTest, AStoredIndexOutsideItsListOrBeyondABossThatWonReadsAsTheNearest) {
    const int last = Races().Count() - 1;
    for (const auto& [stored, league, track] : {std::tuple(-3, "Bronze", 0), {99, "Legend", last}}) {
        Stored().SetInt("LastUsedLeagueKey", stored);
        Stored().SetInt("RaceTrack", stored);
        EXPECT_EQ(Leagues().CurrentLeague().ID, league);
        EXPECT_EQ(Races().CurrentTrackData().ID, Races().Item(track).ID);
    }
    // Second to the first boss, as an older game saved it when it moved on all the same.
    const TrackData& boss = Races().Item(3);
    // The stored index is still 99 here, but a second place is no win over this boss, so it holds
    // the index at 3.
    boss.SetPosition(2);
    EXPECT_EQ(Races().CurrentTrackIndex(), 3);
    boss.SetPosition(1);
    EXPECT_EQ(Races().CurrentTrackIndex(), last);
    const TrackData copy = Races().Item(2);
    // The copy is not an element of the list, so setting it leaves the index alone.
    Races().SetTrack(copy);
    EXPECT_EQ(Races().CurrentTrackIndex(), last);
    EXPECT_FALSE(copy.PreviousRaceCompleted());
}

TEST_F(RaceDataTest, OnlyAPodiumOpensTheNextTrackAndTheRecordOnlyImproves) {
    const TrackData& first = Races().Item(0);
    EXPECT_FALSE(first.MedalSprite());
    first.SetPosition(4);
    Races().IncreaseTrackIndex();
    EXPECT_EQ(Races().CurrentTrackIndex(), 0);
    EXPECT_FALSE(first.MedalSprite());
    EXPECT_FALSE(Races().Item(1).PreviousRaceCompleted());

    first.SetPosition(2);
    // The worse fifth place does not overwrite the second, so the silver medal stays.
    first.SetPosition(5);
    Races().IncreaseTrackIndex();
    EXPECT_EQ(Races().CurrentTrackIndex(), 1);
    EXPECT_EQ(first.MedalSprite(), Sprite("medal_silver"));
    EXPECT_TRUE(Races().Item(1).PreviousRaceCompleted());

    first.AddCupPoints(3);
    // 3 + 3 would make 6, and the total stops at 5; likewise taking 10 away stops at 0.
    first.AddCupPoints(3);
    EXPECT_EQ(first.CupsPointsStringWithTotal(), "5/5");
    first.AddCupPoints(-10);
    EXPECT_EQ(first.CupsPointsStringWithTotal(), "0/5");
}

TEST_F(RaceDataTest, TheRunnersLegsOpenTracksInEverySport) {
    EXPECT_EQ(Races().GetTrackIndex(), -1);
    CurrentSport().LegsData->SetLevel(9);
    SportsSO::Instance()->SetSportToSkate();
    EXPECT_EQ(Races().GetTrackIndex(), 2);
}

TEST_F(RaceDataTest, RewardsFollowThePlaceThePriceAndTheTracksCurrency) {
    CurrentSport().LegsData->SetPrice(1250);
    EXPECT_EQ(Races().GetCashReward(1), 7500);
    EXPECT_EQ(Races().GetCashReward(7), 1000);
    EXPECT_EQ(Races().GetPoints(7), 0);

    std::string currency;
    EXPECT_EQ(Races().GetReward(Races().Item(3), 2, currency), 100);
    EXPECT_EQ(currency, "Gems");

    // Six times this price, the winner's share above, does not fit in an int, so the reward must
    // stop near the largest int and not wrap round to a negative one.
    CurrentSport().LegsData->SetPrice(2'000'000'000);
    EXPECT_GT(Races().GetCashReward(1), 2'147'483'000);
}

}  // namespace
}  // namespace game
