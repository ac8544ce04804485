/*
 * Checks the data behind the two sports: their legs, race locations, prices and saved choices.
 * Most tests write a raw value to the store or select a sport, then read it back through the
 * shared data objects, which must turn stale, malformed or out-of-range values into usable ones.
 * The leg and location data follow the sport that is current, so a test that changes the sport
 * changes what the later calls refer to.
 */
#include <limits>

#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class SportsTest : public GameTest {
protected:
    static SportsSO& Sports() { return *SportsSO::Instance(); }
    // Looked up afresh on each call, so the same expression means another sport's legs after a
    // switch.
    static LegsSO& Legs() { return *CurrentSport().LegsData; }
    static RaceLocationsSO& Locations() { return *CurrentSport().RaceLocations; }
};

TEST_F(SportsTest, EveryLegMergesIntoAFasterOneUpToTheLastLocationsCap) {
    for (const auto id : {SportsSO::RunnerID, SportsSO::SkateID}) {
        Sports().SetSelectedDataID(id);
        // Follows the merge chain from level 1 until a leg has no result, then checks that it
        // ended at the last location's cap. A gap or an early end in the data would show up here.
        const MergeData* leg = Legs().Get("1");
        for (; leg->MergeResult(); leg = leg->MergeResult()) {
            EXPECT_EQ(leg->MergeResultID, std::to_string(leg->Level + 1));
            EXPECT_GT(leg->MergeResult()->Speed, leg->Speed);
        }
        EXPECT_EQ(leg->Level, Locations().Locations().back().MaxLegLevel);
    }
}

TEST_F(SportsTest, EveryLegHasItsModelOnTheBoardAndOnTheFigure) {
    const Ref<SceneObject> figure = Build("- {name: Figure, from: Figures/Woman}");
    for (const auto id : {SportsSO::RunnerID, SportsSO::SkateID}) {
        Sports().SetSelectedDataID(id);
        // The template is fetched after the sport is selected, so that each sport's legs are
        // sought on a board made for it. The figure is shared by both.
        const Ref<SceneObject> board = Instantiate(MergeData::GetTemplate());
        for (int i = 0; i < Legs().Count(); ++i) {
            const std::string& name = Legs().Get(i).Name;
            EXPECT_TRUE(board->FindChild("Stand/Sway/Models/" + name))
                << name << " is not in the board's set";
            EXPECT_TRUE(figure->FindChild("Legs/" + name)) << name << " is not in Legs/Worn";
        }
    }
}

TEST_F(SportsTest, SwitchingUnlocksRemembersTheLastSportAndHealsAStaleId) {
    EXPECT_EQ(Sports().SportsUnlocked(), 1);
    Sports().SetNewSportTo("SKATE");
    EXPECT_EQ(Sports().SportsUnlocked(), 2);
    Sports().SwitchToPreviousSport();
    EXPECT_EQ(CurrentSport().ID, "RUNNER");
    EXPECT_EQ(Sports().LastSport()->ID, "SKATE");

    Stored().SetString("CurrentSportsKey", "CURLING");
    // This read is also what repairs the store: the unknown id is replaced by RUNNER, which the
    // next line checks. The remembered last sport is dropped with it.
    EXPECT_EQ(CurrentSport().ID, "RUNNER");
    EXPECT_EQ(Stored().GetString("CurrentSportsKey"), "RUNNER");
    EXPECT_EQ(Sports().LastSport(), nullptr);
}

TEST_F(SportsTest, EachPurchaseRaisesTheOnePriceByTheWornLevelsStep) {
    const int& bought = CountRaises(events::AddBaseLegToBoard);
    Legs().PurchaseLeg();
    // The first purchase cost 22 and raised the price by 22. The second, with level 3 worn, costs
    // 44 and raises it by 26, to 70.
    EXPECT_EQ(Legs().Price(), 44);
    Legs().SetCurrentLegData(*Legs().GetByLevel(3));
    Legs().PurchaseLeg();
    Sports().SetSportToSkate();
    // The price carries over to the other sport, whereas the worn level is kept for each.
    EXPECT_EQ(Legs().Price(), 70);
    EXPECT_EQ(Legs().Level(), 1);
    EXPECT_EQ(CurrencyController::Instance()->GetCurrency<Cash>()->Current(), 1000 - 22 - 44);

    Legs().SetPrice(std::numeric_limits<int>::max() - 1);
    // The 934 left cannot pay this, so nothing is bought and the count stays at 2.
    Legs().PurchaseLeg();
    EXPECT_EQ(bought, 2);
    Legs().IncrementBonusAmount();
    // The price stops at the largest int; plain addition from one below it would overflow.
    EXPECT_EQ(Legs().Price(), std::numeric_limits<int>::max());
}

TEST_F(SportsTest, TheWornLegIsAnnouncedAsMaxAtTheCapAndSurvivesAKill) {
    // The same event is recorded with two kinds of payload. At level 5, the cap here, the text
    // becomes MAX while the number stays 5.
    const auto texts = Record<std::string>(events::OnChangeCharacterLegsLevel);
    const auto levels = Record<int>(events::OnChangeCharacterLegsLevel);
    Legs().SetCurrentLegData(*Legs().GetByLevel(4));
    Legs().SetCurrentLegData(*Legs().GetByLevel(5));
    EXPECT_THAT(*texts, ElementsAre("4", "MAX"));
    EXPECT_THAT(*levels, ElementsAre(4, 5));
    Kill();
    EXPECT_EQ(Legs().LegID(), "5");
    EXPECT_EQ(CurrentSport().GetBoardLegLast()->LegID, "3");
}

TEST_F(SportsTest, AnOldSavesLevelIsReadFromItsText) {
    // The whole text must be a number that fits an int: 7up is not read as 7, and 99999999999
    // exceeds the limit of 2147483647. Both fall back to 1.
    for (const auto& [text, level] : {std::pair{"7", 7}, {"", 1}, {"7up", 1}, {"99999999999", 1}}) {
        Stored().SetString("Level", text);
        EXPECT_EQ(Legs().Level(), level) << text;
    }
}

TEST_F(SportsTest, AWornLevelBelowTheFirstReadsAsTheFirstAndFindsItsBaseLeg) {
    // The lowest int is a case of its own, since subtracting from it overflows where -1 would
    // pass.
    constexpr int Least = std::numeric_limits<int>::min();
    for (const auto& [sport, key, level] : {std::tuple{SportsSO::RunnerID, "LegLevel", -1},
                                            {SportsSO::RunnerID, "LegLevel", Least},
                                            {SportsSO::SkateID, "SkateLegLevel", 0},
                                            {SportsSO::SkateID, "SkateLegLevel", Least}}) {
        Sports().SetSelectedDataID(sport);
        Stored().SetInt(key, level);
        EXPECT_EQ(Legs().Level(), 1) << key << ' ' << level;
        const LegBoardData* base = CurrentSport().GetBoardLegLast();
        ASSERT_NE(base, nullptr) << key << ' ' << level;
        EXPECT_EQ(base->LegID, "1");
    }
    Sports().SetSelectedDataID(SportsSO::RunnerID);
    // Removes the numeric key so that the level is read from the older text entry.
    Stored().DeleteKey("LegLevel");
    Stored().SetString("Level", "-7");
    EXPECT_EQ(Legs().Level(), 1);
}

TEST_F(SportsTest, StoredIndexesOutsideTheirListsReadAsTheNearest) {
    Stored().SetInt("LocationsIndexRunner", 99);
    Stored().SetInt("CurrentLocationVisualRunner", -3);
    EXPECT_EQ(Locations().CurrentLocationIndex(), std::ssize(Locations().Locations()) - 1);
    EXPECT_EQ(Locations().CurrentVisualLocationIndex(), 0);

    const RaceLocationData& location = Locations().CurrentLocation();
    // The location's ID is itself the key under which its distance index is stored.
    Stored().SetInt(location.ID, -1);
    EXPECT_EQ(location.DistanceIndex(), 0);
    Stored().SetInt(location.ID, 99);
    EXPECT_TRUE(location.IsLastDistance());
}

TEST_F(SportsTest, AfterTheLastLocationComesTheFirstWithTheCapKept) {
    const int& continued = CountRaises("OnDefaultUIButtonPressed");
    const int cap = Locations().Locations().back().MaxLegLevel;
    Locations().SetCurrentLocationIndex(static_cast<int>(Locations().Locations().size()) - 1);
    EXPECT_EQ(Locations().MaxLegLevel(), cap);
    Locations().TriggerRaceCompleted();
    EXPECT_EQ(Locations().CurrentLocationIndex(), 0);
    // The index wraps round to the first location, but the leg cap stays at the last one's, so
    // progress is not cut back.
    EXPECT_EQ(Locations().MaxLegLevel(), cap);
    EXPECT_EQ(continued, 1);
}

TEST_F(SportsTest, CheckpointsAreCountedOverTheLocationsOfAStretch) {
    Locations().SetCurrentLocationIndex(1);
    Locations().CurrentLocation().SetDistanceIndex(1);
    // The saved position is the same for all three calls, so the answers differ by their arguments
    // alone. With 3 in place of 10 as the second, the answer falls from 5 to 3.
    EXPECT_EQ(Locations().GetLocationCurrentCheckpoint(0, 10), 5);
    EXPECT_EQ(Locations().GetLocationCurrentCheckpoint(4, 10), 2);
    EXPECT_EQ(Locations().GetLocationCurrentCheckpoint(0, 3), 3);
}

}  // namespace
}  // namespace game
