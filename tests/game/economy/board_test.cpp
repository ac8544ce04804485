/*
 * Drives the merge board in loaded scenes with simulated touches, then checks the cells, the
 * wallet and the events raised. The usual path is to store a save, load the scene that reads it,
 * press and drag through the fixture's helpers, and compare the board as a short string. The save
 * has to be written before the board starts, and a board that is left writes its own save, so the
 * order of storing and loading matters. Input and time advance only when a test steps or plays
 * frames. Later tests cover payouts, flying coins, scripts, badges and the leg catalogue.
 */
#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/surfaces/highlight.h"
#include "game/core/events/event_payloads.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/legs/leg_level_badge_data.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet_views/currency_ui_particles_manager.h"
#include "game/running/runner/character.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr auto SaveKey = "BoardLegsDataRunner";

class BoardTest : public GameTest {
protected:
    BoardTest() { setup.devices.input = &input; }

    /// Loads the board with a leg for each digit, and an empty cell for each dot.
    void Load(std::string_view cells) {
        // Each entry ends with a comma, so one empty entry closes the list: "2..2" is stored as
        // ["2","","","2",""].
        std::string ids;
        for (const char cell : cells) ids += cell == '.' ? R"("",)" : fmt::format(R"("{}",)", cell);
        Stored().SetString(SaveKey, "[" + ids + R"(""])");
        Reload();
    }
    void Reload() {
        Scenes::LoadNow("BoardAlone");
        Step(2);
    }

    static LegsMergeSpawner& Board() { return *LegsMergeSpawner::Instance(); }
    // The slot is dereferenced unchecked, so ask only for a cell that holds a leg.
    static MergeableSlot& Leg(int cell) { return *Board().gridCells[cell]->MergeableSlot(); }
    static BaseCurrency& Money() { return *CurrencyController::Instance()->GetCurrency<Cash>(); }
    static LegsSO& Legs() { return *CurrentSport().LegsData; }

    /// The board as `Load` takes it, without the empty cells at its end.
    static std::string Cells() {
        std::string cells;
        for (const auto cell : Board().gridCells) cells += cell->MergeData() ? cell->MergeData()->ID : ".";
        // On an empty board find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased. Positions match cell indices only while the IDs have one character.
        return cells.erase(cells.find_last_not_of('.') + 1);
    }

    static Vec2 PointOf(std::string_view name) {
        return Get<Camera>("BoardCamera")->WorldToScreenPoint(FindObject(name)->GetTransform().Position());
    }
    void Grab(std::string_view name) {
        input.Down(PointOf(name));
        Step();
    }
    void MoveTo(std::string_view name) {
        input.Move(PointOf(name));
        Step();
    }
    void DropOn(std::string_view name) {
        // The move and the release fall into the same frame, so after Grab no frame is spent
        // hovering over the target.
        input.Move(PointOf(name));
        input.Up(PointOf(name));
        Step();
    }

    FakeInput input;
};

TEST_F(BoardTest, AFlickOfOneFrameMergesIntoTheOtherCellEvenWhileTimeStandsStill) {
    Load("2..2");
    // The recorders start after loading, so whatever the load raised is not counted.
    const auto merged = Record<LegMergeInfo>(events::OnNewLegMerged);
    const auto highest = Record<int>(events::LastLevelOnBoardChanged);
    Time::SetScale(0);
    Grab("Cell0");
    DropOn("Cell3");

    EXPECT_EQ(Cells(), "...3");
    ASSERT_EQ(merged->size(), 1);
    EXPECT_EQ(merged->front().missionName, "legID_Spring");
    EXPECT_THAT(*highest, testing::ElementsAre(3));
}

TEST_F(BoardTest, OnlyWhereTheLegIsLetGoCounts) {
    // The leg from cell 0 passes over equal legs in cells 1 and 2, yet ends in the empty cell 5.
    // Hovering may highlight a partner but must not merge with it, and no highlight may stay
    // behind.
    Load("111");
    Grab("Cell0");
    MoveTo("Cell1");
    EXPECT_TRUE(Leg(1).GetComponent<Highlight>()->Highlighted());
    MoveTo("DropZone");
    EXPECT_FALSE(Leg(1).GetComponent<Highlight>()->Highlighted());
    MoveTo("Cell2");
    DropOn("Cell5");
    EXPECT_EQ(Cells(), ".11..1");
    for (const int cell : {1, 2, 5}) EXPECT_FALSE(Leg(cell).GetComponent<Highlight>()->Highlighted());
}

TEST_F(BoardTest, AWornLegChangesTheRunnersModelSpeedAndReadout) {
    Stored().SetString(SaveKey, R"(["4"])");
    Scenes::LoadNow("Run");
    Play(0.5f);
    EventManager::Instance()->RaiseEvent("StartGamePlay");
    const auto wears = [](const std::string& leg) {
        return Character::Instance()->GetObject().FindChild("Body/Legs/" + leg)->ActiveSelf();
    };
    EXPECT_TRUE(wears("Bare"));

    Grab("Cell0");
    DropOn("DropZone");
    // The press also counted as a speed tap, which has to wear off.
    Play(6);
    EXPECT_TRUE(wears("Frog"));
    EXPECT_FALSE(wears("Bare"));
    EXPECT_FLOAT_EQ(Character::Instance()->Speed(), 4 + 6.8f);
    // 10.8 is the speed checked above, so 24.3 is expected. The tolerance of 0.5 also accepts a
    // readout rounded to 24.
    EXPECT_NEAR(std::stof(Get<RichText>("SpeedReadout/Speed")->Text()), 10.8 * 2.25, 0.5);

    // Loading the scene again shows that the worn leg outlives the runner that put it on.
    Scenes::LoadNow("Run");
    Step(2);
    EXPECT_TRUE(wears("Frog"));
}

TEST_F(BoardTest, AutomaticMergesTakePairsAndLeaveLegsAtTheCapInTheirCells) {
    // The 1s in cells 0 and 1 become a 2 in cell 1, the last 1 has no partner, and the two 5s stay
    // apart at the cap.
    Load("11551");
    Board().MergeAllOnBoard();
    Play(1);
    EXPECT_EQ(Cells(), ".2551");
    // The capped legs must also rest at the centre of their cells and be free to use, not merely
    // be listed there.
    for (const int cell : {2, 3}) {
        EXPECT_EQ(Leg(cell).CurrentState(), MergeableSlot::State::Available);
        EXPECT_EQ(Leg(cell).GetTransform().LocalPosition(), Vec3(0));
    }
}

TEST_F(BoardTest, AnAutomaticMergeWhosePartnerGoesFreesTheOtherLeg) {
    for (const int going : {0, 1}) {
        Load("11");
        Leg(0).TryMerge(Leg(1));
        Step(3);
        // Replacing one leg three frames into the flight takes the partner away before the merge
        // completes. The other leg must keep its level and its cell.
        Board().gridCells[going]->SetCell(Legs().Get("3"));
        Play(1);
        EXPECT_EQ(Cells(), going == 0 ? "31" : "13");

        // Dragging the leg that was left to cell 4 proves that it can be grabbed again.
        Grab(going == 0 ? "Cell1" : "Cell0");
        DropOn("Cell4");
        EXPECT_EQ(Cells(), going == 0 ? "3...1" : ".3..1");
        // Leaving a board saves it. Going to another scene first keeps that save from overwriting
        // the string that the next pass stores.
        Scenes::LoadNow("Showroom");
    }
}

TEST_F(BoardTest, ABetterWornLegRaisesTheBoardWithTheNextPurchase) {
    CurrentSport().RaceLocations->SetCurrentLocationIndex(1);
    // With a 5 worn, the purchase lifts the 1 and the 2 to 3, leaves the 4 alone and puts a new 3
    // into the first empty cell.
    Load("124");
    Legs().SetCurrentLegData(*Legs().Get("5"));
    Legs().PurchaseLeg();
    EXPECT_EQ(Cells(), "3343");
}

TEST_F(BoardTest, NothingIsPaidWhenAGiftHasTakenTheLastCell) {
    // Eleven legs leave only cell 11 free, and the gift then takes it. The pool has to know the
    // gift before the cell asks for it by name.
    Load("12341234123");
    ObjectPooler::Instance()->AddPoolItem(SceneObject::Create("Gift"), 1);
    Board().gridCells[11]->SetItem("Gift");
    Get<Button>("BuyLeg")->onClick.Invoke();
    EXPECT_EQ(Money().Current(), 1000);
    EXPECT_FALSE(Get<Button>("BuyLeg")->Interactable());
}

TEST_F(BoardTest, ASaveThatDoesNotFitLoadsAsMuchAsMakesSense) {
    // An unknown ID leaves its cell empty without shifting later entries, an entry past the last
    // cell is dropped, and broken JSON or an object gives an empty board. Spawning has to work
    // after each of them.
    for (const auto& [saved, cells] : {std::pair{R"(["2","","9999","1"])", "2..1"},
                                       {R"(["1","","","","","","","","","","","","3"])", "1"},
                                       {R"(["2",)", ""},
                                       {R"({"a":1})", ""}}) {
        Stored().SetString(SaveKey, saved);
        Reload();
        EXPECT_EQ(Cells(), cells) << saved;
        EXPECT_TRUE(Board().Spawn());
        Scenes::LoadNow("Showroom");
    }
}

TEST_F(BoardTest, LeavingSavesTheBoardUnderItsOwnSportAlsoBeforeItHasStarted) {
    Load("3.1");
    // This board gets no step before the sport changes and the scene goes, so it must neither
    // erase the runner's save nor write it under the new sport.
    Scenes::LoadNow("BoardAlone");
    SportsSO::Instance()->SetNewSportTo("SKATE");
    Reload();
    EXPECT_EQ(Cells(), "");
    Board().Spawn();
    // The sport changes back while the skate board is still loaded, so that board must save under
    // the sport it was loaded for.
    SportsSO::Instance()->SwitchToPreviousSport();
    Reload();
    EXPECT_EQ(Cells(), "3.1");
    EXPECT_EQ(Stored().GetString("BoardLegsDataSkate"), R"(["1","","","","","","","","","","",""])");
}

TEST_F(BoardTest, ThePayoutPaysThePriceForEachLegAlsoTheOneInTheHand) {
    Load(".1..53");
    Legs().SetPrice(402);
    // The leg from cell 1 is held over cell 8 when the payout starts and dropped afterwards. It is
    // still paid: 3 legs at 402 make 1206, which brings 1000 to 2206.
    Grab("Cell1");
    MoveTo("Cell8");
    bool finished = false;
    Board().StartCellsPayout(0.3f, {&Board(), [&] { finished = true; }});
    DropOn("Cell8");
    Play(1.8f);
    EXPECT_FALSE(finished);
    Play(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Cells(), "");
    EXPECT_EQ(Money().Current(), 1000 + 3 * 402);
    EXPECT_EQ(Get<RichText>("CashPill/Amount")->Text(), "2206");
}

TEST_F(BoardTest, CoinsInTheAirAreCreditedOnceWhenTheSceneGoesOrTheGameQuits) {
    const auto launch = [this] {
        CurrencyUIParticlesManager::Instance()->MoneyExplodeCenterScreen(Money(), 42, 5, CashAnchorName);
        Play(0.9f);
    };
    Reload();
    launch();
    // After 0.9 seconds only a part of the 42 has landed. Leaving the scene credits the rest at
    // once, and the exact 1042 shows that no coin counts twice.
    EXPECT_THAT(Money().Current(), testing::AllOf(testing::Gt(1002), testing::Lt(1042)));
    Reload();
    EXPECT_EQ(Money().Current(), 1042);
    launch();
    EXPECT_LT(Money().Current(), 1084);
    Restart();
    EXPECT_EQ(Money().Current(), 1084);
}

TEST_F(BoardTest, EachStretchPaysTheWornLegAndItsTextsComeBackToTheirPool) {
    Legs().SetCurrentLegData(*Legs().Get("3"));
    Reload();
    for (int stretch = 0; stretch < 4; ++stretch) {
        // The first three stretches pay 30 each for the worn leg. From this event on the given
        // amount is paid instead, so the sum is 1000 + 90 + 1500.
        if (stretch == 3) EventManager::Instance()->RaiseEvent<int>(events::SetDistancePayout, 1500);
        EventManager::Instance()->RaiseEvent("PlayerSurpassedADistanceThreshold");
        Play(1.2f);
    }
    EXPECT_EQ(Money().Current(), 1000 + 3 * 30 + 1500);
    const Ref<SceneObject> texts = FindObject("MoneyTexts");
    // Four texts were shown but one object exists, because each returned before the next was
    // needed. It is inactive by now, hence the search that includes inactive objects.
    ASSERT_EQ(texts->ChildCount(), 1);
    EXPECT_EQ(texts->GetComponentInChildren<RichText>(Inactive::Include)->Text(), "+ $1,500");
}

TEST_F(BoardTest, ScriptsAddRoundedAmountsAndShowTheBalance) {
    // Halves round to even: 2.5 adds 2 and 3.5 adds 4, so the label shows 6. The last amount does
    // not fit an int and yields the single error.
    Build(R"(
- name: Label
  text: ""
  components:
    - Trigger:
        on: OnStart
        do:
          - AddCurrency: {currencyType: Gems, amount: 2.5}
          - AddCurrency: {currencyType: Gems, amount: 3.5}
          - DisplayCurrency: {currencyType: Gems, targetText: .}
          - AddCurrency: {currencyType: Gems, amount: 3000000000})");
    Step();
    EXPECT_EQ(Get<RichText>("Label")->Text(), "6");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(BoardTest, BadgesShareTheRunnersLevelsInAnySport) {
    SportsSO::Instance()->SetSportToSkate();
    for (const auto& [level, badge] :
         {std::pair{0, "rank_bronze"}, {6, "rank_bronze"}, {7, "rank_silver"}, {45, "rank_star"}}) {
        EXPECT_EQ(LegLevelBadgeData::Instance()->GetBadge(level), Sprite(badge)) << level;
    }
}

// The button starts disabled at a balance of zero and has to react to the landing coins alone,
// with no reload in between.
TEST_F(BoardTest, FlyingCoinsWakeTheBuyButton) {
    Money().SetCurrent(0);
    Load("");
    EXPECT_FALSE(Get<Button>("BuyLeg")->Interactable());
    CurrencyUIParticlesManager::Instance()->MoneyExplodeCenterScreen(Money(), Legs().Price(), 5,
                                                                     CashAnchorName);
    EXPECT_TRUE(PlayUntil([] { return Money().Current() >= Legs().Price(); }));
    EXPECT_TRUE(Get<Button>("BuyLeg")->Interactable());
}

TEST_F(BoardTest, PlainItemsOutsideACellFlyTogetherAndGoBack) {
    AddFile("resources/Item.yaml",
            "components: [BoxCollider, Highlight, MergeableSlot: {TriggerCollider: .}]");
    const auto original = Resources::Load<SceneObject>("Item")->GetComponent<MergeableSlot>();
    const Ref<MergeableSlot> item = Instantiate(original), other = Instantiate(original);
    other->GetTransform().SetPosition({2, 0, 0});
    item->SetMergeData(Legs().Get("1"));
    other->SetMergeData(Legs().Get("1"));
    EXPECT_TRUE(item->TryMerge(*other));
    Play(0.1f);
    EXPECT_GT(item->GetTransform().Position().x, 0.5f);
    Play(0.2f);
    // Without a cell to take a result, the flight ends where it began, and both items keep their
    // data and can merge again.
    EXPECT_EQ(item->GetTransform().Position(), Vec3(0));
    EXPECT_TRUE(MergeableSlot::CanMerge(*item, *other));
}

TEST_F(BoardTest, ACatalogueIsReplacedOnlyByJsonThatFits) {
    const int count = Legs().Count();
    // Empty text, a cut-off list and a level of the wrong type must each leave the loaded
    // catalogue untouched.
    for (const char* json : {"", "[{", R"([{"Level":"one"}])"}) Legs().LoadJsonData(json);
    EXPECT_EQ(Legs().Count(), count);

    Legs().LoadJsonData(R"([{"ID":"1","Level":1,"MergeResultID":"2","PriceIncrement":7},
                            {"ID":"2","Level":2,"Speed":1.5}])");
    EXPECT_EQ(Legs().Count(), 2);
    // Get takes a position here and an ID elsewhere. The merge result is looked up by the ID "2"
    // among the new entries.
    EXPECT_EQ(Legs().Get(0).MergeResult()->Speed, 1.5f);
    EXPECT_EQ(Legs().PriceExtra(), 7);
}

}  // namespace
}  // namespace game
