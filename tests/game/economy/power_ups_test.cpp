/*
 * Checks when the board offers power-ups and what they do to its legs and to the cash balance.
 * Tests raise the game's events to get an offer, take it with the gift event, play on and read the
 * cells as a string. An offer depends on the stored highest level, on a video being available and
 * on the time since the last offer, so the fixture sets these up before the events are raised.
 */
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/power_ups/power_ups_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

class PowerUps : public GameTest {
protected:
    PowerUps() { setup.devices.kit = &kit; }
    // Members of this class are destroyed before those of the base, so the runtime has to go
    // first, while the kit it uses still exists.
    ~PowerUps() override { runtime.reset(); }

    void OnStarted() override {
        GameTest::OnStarted();
        Stored().SetInt("LastLevelOnBoardRunner", 9);
        Data().SetOnBoardingDone(true);
    }

    void Load(std::string_view board) {
        // The old board saves itself when it is left, so the new string is stored after loading
        // and before the step in which the new board starts.
        Scenes::LoadNow("BoardAlone");
        Stored().SetString("BoardLegsDataRunner", board);
        // Without a video no offer is made, which keeps the board's first frame from producing one
        // ahead of the test.
        kit.hasVideo = false;
        Step();
        kit.hasVideo = true;
    }

    static PowerUpsData& Data() { return *PowerUpsData::Instance(); }
    static void Raise(std::string_view event) { EventManager::Instance()->RaiseEvent(event); }
    static void Take() { Raise(events::OnBoardPowerUpGiftClicked); }
    static int Balance() { return CurrencyController::Instance()->GetCurrency("Cash")->Current(); }
    static std::string Levels() {
        std::string levels;
        for (const auto cell : LegsMergeSpawner::Instance()->gridCells) {
            // Unlike a string of legs alone, this keeps the trailing empty cells and marks an item
            // without leg data with G.
            levels += cell->MergeData() ? cell->MergeData()->ID : cell->HasLeg() ? "G" : ".";
        }
        return levels;
    }

    FakeKit kit;
};

TEST_F(PowerUps, NeedTheirLevelAndAVideoAndKeepTheirDistance) {
    // Level 8 with a video and level 9 without one are both refused, so each condition is tested
    // alone.
    Stored().SetInt("LastLevelOnBoardRunner", 8);
    Load("[]");
    Raise(events::OnBoardFull);
    Stored().SetInt("LastLevelOnBoardRunner", 9);
    kit.hasVideo = false;
    Raise(events::OnBoardFull);
    EXPECT_FALSE(Data().LastPowerUp);

    kit.hasVideo = true;
    Raise(events::OnBoardFull);
    Play(9);
    EXPECT_TRUE(FindObject("MagnetOffer(Clone)"));
    // That makes 68 seconds since the offer, which is gone by now, and a new one is still refused.
    // Three seconds later it is granted.
    Play(59);
    Raise(events::OnBoardFull);
    EXPECT_FALSE(FindObject("MagnetOffer(Clone)"));
    Play(3);
    Raise(events::OnBoardFull);
    EXPECT_TRUE(FindObject("MagnetOffer(Clone)"));
}

TEST_F(PowerUps, TheBestLegTakesTheLowestCellOfAFullBoard) {
    Load(R"(["3","3","2","4","2","3","3","3","3","3","3","3"])");
    Raise(events::OnLegSentOnPlayer);
    Step();
    // The 9 replaces the first of the two 2s, in cell 2. The second take finds no offer left and
    // changes nothing.
    Take();
    Take();
    EXPECT_EQ(Levels(), "339423333333");
}

TEST_F(PowerUps, TheBestLegIsTheOneOfTheHighestMergedLevel) {
    CurrentSport().LegsData->LoadJsonData(
        R"([{"ID":"8","Level":8},{"ID":"9","Level":9},{"ID":"10","Level":10}])");
    EXPECT_EQ(LegsMergeSpawner::LastLeg().ID, "9");
    // A level above the catalogue gives its highest leg. Levels are compared as numbers, since
    // "10" sorts before "9" as text.
    Stored().SetInt("LastLevelOnBoardRunner", 12);
    EXPECT_EQ(LegsMergeSpawner::LastLeg().ID, "10");
}

TEST_F(PowerUps, TheMagnetIsMadeAnewInEachSceneAndStopsAtTheCap) {
    for (int visit = 0; visit < 2; ++visit) {
        Load(R"(["2","2","3","4","5"])");
        Raise(events::OnBoardFull);
        Take();
        Play(4);
        // The merges chain: 2 and 2 give 3, then 4, then 5 in cell 3. The two 5s are at the cap
        // and stay apart.
        EXPECT_EQ(Levels(), "...55.......");
        EXPECT_TRUE(FindObject("Magnet(Clone)"));
    }
}

TEST_F(PowerUps, ABagThatIsAGiftInACellPaysItsOwnReward) {
    Load(R"(["1"])");
    const auto board = LegsMergeSpawner::Instance();
    BoardPowerUpsSpawner giver(board->gridCells, nullptr, PowerUpScene::CoreGameplay, false);
    CurrentSport().LegsData->SetPrice(130);
    giver.SpawnPowerUp(Data().GetAllPowerUps(PowerUpScene::CoreGameplay).back());
    EXPECT_EQ(Levels(), "1G..........");
    const int before = Balance();
    Take();
    Play(3);
    EXPECT_EQ(Balance() - before, 600);
    EXPECT_EQ(Levels(), "1...........");
}

TEST_F(PowerUps, ThePickAvoidsTheLastOneUnlessItIsTheOnlyOne) {
    const auto first = Data().GetRandomPowerUp(PowerUpScene::Gym, nullptr);
    const auto second = Data().GetRandomPowerUp(PowerUpScene::Gym, nullptr);
    EXPECT_NE(first, second);
    // Only the second one is left for this scene, so it is picked although it was also the last
    // pick.
    first->UsageScene = PowerUpScene::CoreGameplay;
    EXPECT_EQ(Data().GetRandomPowerUp(PowerUpScene::Gym, nullptr), second);
}

TEST_F(PowerUps, TheMagnetTakesNoLegFromThePayout) {
    Load(R"(["1","1","29","29","29","29","3","3"])");
    const int before = Balance();
    Data().GetAllPowerUps(PowerUpScene::CoreGameplay)[1]->Activate(nullptr);
    Play(0.6f);
    Raise(events::OnStartBoardPayout);
    Play(6);
    // Eight legs were loaded, and the 1s have merged into one by the time the payout starts. A
    // pair still being pulled together must count as two legs.
    EXPECT_EQ(Balance() - before, 7 * CurrentSport().LegsData->Price());
}

TEST_F(PowerUps, ThePayoutEndsTheCanonOrItsOfferAndPaysForEveryLegThrown) {
    for (const bool taken : {false, true}) {
        Restart();
        Load("[]");
        Raise("PowerUps/OnRoomOnBoard");
        ASSERT_TRUE(FindObject("CanonOffer(Clone)"));
        if (taken) Take();
        Play(1.3f);
        const int before = Balance();
        Raise(events::OnStartBoardPayout);
        EXPECT_FALSE(FindObject("CanonOffer(Clone)"));
        Take();
        // This outlasts the wait between offers, so the missing magnet offer is down to the payout
        // and not to the spacing.
        Play(90);
        Raise(events::OnBoardFull);
        EXPECT_FALSE(FindObject("MagnetOffer(Clone)"));
        EXPECT_EQ(Levels(), "............");
        EXPECT_EQ(Balance() - before, (taken ? 3 : 0) * CurrentSport().LegsData->Price());
    }
}

TEST_F(PowerUps, APlainBagPaysItsFixedReward) {
    Load("[]");
    AddFile("resources/PlainBags.yaml",
            "PowerUpsData: {_powerUps: [BagOfCurrencyPowerUp: {Template: PowerUps/Offers/CashOffer, reward: "
            "37}]}");
    // This bag comes from data of its own and is activated directly, without a board offer. It
    // pays the 37 written in that data.
    const auto bag = Resources::Load<PowerUpsData>("PlainBags")->GetAllPowerUps(PowerUpScene::Both).front();
    const int before = Balance();
    bag->PrepareOffer();
    bag->Activate(nullptr);
    Play(3);
    EXPECT_EQ(Balance() - before, 37);
}

}  // namespace
}  // namespace game
