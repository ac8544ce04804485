/*
 * Works the debug panel as a player would, by tapping its rows, and checks the effect in the game
 * behind it: wallet, board, runner, race steering, ads and artwork. The panel exists only if the
 * debug option was set when the game started, so the fixture sets it in its constructor. Most
 * tests enter through one helper that starts a scene and opens the sheet, and then address rows by
 * object name.
 */
#include "engine/canvas/atlas/artwork.h"
#include "engine/canvas/scrolling/scroller.h"
#include "engine/debug/debug_panel.h"
#include "game/economy/board/board_cell.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/game_types.h"
#include "game/race/racers/race_character.h"
#include "game/running/runner/character.h"
#include "support/fake_kit.h"
#include "support/playing_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DebugPanelTest : public PlayingTest {
protected:
    DebugPanelTest() {
        setup.debug = true;
        setup.devices.kit = &kit;
    }
    // The runtime uses the kit, which is destroyed before the base class, so it is ended here
    // while the kit still exists.
    ~DebugPanelTest() override { runtime.reset(); }

    void StartIn(std::string_view scene) {
        StartGame(scene);
        // The panel gets a few frames to appear before its tab is tapped; the tap unfolds the
        // sheet that holds the rows.
        Step(3);
        Tap("DebugTab");
    }

    static int Balance(std::string_view currency) {
        return CurrencyController::Instance()->GetCurrency(currency)->Current();
    }
    static int LegsOnBoard() {
        int legs = 0;
        // The board has cells Cell0 to Cell11, so a full board counts 12.
        for (int i = 0; i < 12; ++i) legs += Get<BoardCell>(fmt::format("Cell{}", i))->HasLeg() ? 1 : 0;
        return legs;
    }
    static std::string Shown(std::string_view entry) {
        return Get<RichText>(fmt::format("{}/Value/Text", entry))->Text();
    }

    FakeKit kit;
};

TEST_F(DebugPanelTest, ComesOnlyWithTheDebugOption) {
    StartGame("Run");
    Step();
    EXPECT_TRUE(FindObjectOfType<DebugPanel>());

    setup.debug = false;
    // A changed option takes effect with the new runtime, hence the restart before the scene is
    // started again.
    Restart();
    StartGame("Run");
    Step();
    EXPECT_FALSE(FindObjectOfType<DebugPanel>());
}

TEST_F(DebugPanelTest, ListsTheOptionsInOrderAndFoldsAway) {
    StartIn("Run");
    std::vector<std::string> rows;
    for (const auto& row : FindObject("Sheet/List/Rows")->Children()) rows.push_back(row->Name());
    EXPECT_THAT(
        rows, ElementsAre("FPS", "ShowBanner", "ShowInterstitial", "ShowRewardedAd", "ResourcesUnload",
                          "IncrementCash", "IncrementGems", "EnableSuperSpeed", "MergeAllBoard", "FullBoard",
                          "BuyFullBoard", "Sensitivity", "MaxInputSides", "LoadNextRace"));
    EXPECT_EQ(Get<RichText>("IncrementCash/Label")->Text(), "Increment Cash");

    Tap("CloseDebug");
    // Folding deactivates the sheet, so the lookup has to include inactive objects to find it.
    EXPECT_FALSE(FindObject("Sheet", Inactive::Include)->ActiveInHierarchy());
    Tap("DebugTab");
    EXPECT_TRUE(FindObject("Sheet")->ActiveInHierarchy());
}

TEST_F(DebugPanelTest, TheCheatsReachTheWalletTheBoardAndTheRunner) {
    StartIn("Run");
    // Cash is compared with its balance before the taps because the wallet may already hold some;
    // gems are expected to start from nothing.
    const int cash = Balance("Cash");
    Tap("IncrementCash");
    Tap("IncrementGems");
    EXPECT_EQ(Balance("Cash"), cash + 10'000'000);
    EXPECT_EQ(Balance("Gems"), 10'000'000);

    Tap("FullBoard");
    EXPECT_EQ(LegsOnBoard(), 12);
    // Filling the board this way is free, unlike BuyFullBoard below, which must lower the balance.
    EXPECT_EQ(Balance("Cash"), cash + 10'000'000);
    Tap("MergeAllBoard");
    Play(3);
    // Twelve equal legs merge in pairs, which leaves six; the play time before this lets the
    // merges finish.
    EXPECT_EQ(LegsOnBoard(), 6);
    Tap("BuyFullBoard");
    EXPECT_EQ(LegsOnBoard(), 12);
    EXPECT_LT(Balance("Cash"), cash + 10'000'000);

    Tap("EnableSuperSpeed");
    EXPECT_EQ(Character::Instance()->Direction, axis::Forward * 100.0f);
}

TEST_F(DebugPanelTest, NumbersStepTheFrameRateAndTheRaceSteering) {
    StartIn("Run");
    EXPECT_EQ(Shown("FPS"), "60");
    Tap("FPS/More");
    Tap("FPS/More");
    Tap("FPS/Less");
    // Each tap moves the rate by one: 60 + 1 + 1 - 1 = 61.
    EXPECT_EQ(Time::TargetFrameRate(), 61);
    EXPECT_EQ(Shown("FPS"), "61");

    // Those below are further down the list.
    Get<ScrollView>("Sheet/List")->SetVerticalNormalizedPosition(0);
    Step();
    // No race, no steering to change.
    for (const std::string_view entry : {"Sensitivity", "MaxInputSides"}) {
        Tap(fmt::format("{}/More", entry));
        EXPECT_EQ(Shown(entry), "0.00");
    }

    Tap("LoadNextRace");
    EXPECT_TRUE(PlayUntil([] { return Scenes::ActiveName() == "Race"; }));

    Load("Race-New");
    // The steering values are read only once a race character exists, so the test stops here if
    // none appears.
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(RaceCharacter::Instance()); }));
    Step();
    // Starting values are taken from the running race, so the checks depend on the step of 0.1 and
    // not on how the race is tuned.
    const float sensitivity = RaceCharacter::MaxMovement();
    const float sides = RaceCharacter::MaxInputX();
    EXPECT_EQ(Shown("Sensitivity"), fmt::format("{:.2f}", sensitivity));
    Tap("Sensitivity/More");
    Tap("MaxInputSides/Less");
    EXPECT_FLOAT_EQ(RaceCharacter::MaxMovement(), sensitivity + 0.1f);
    EXPECT_FLOAT_EQ(RaceCharacter::MaxInputX(), sides - 0.1f);
}

TEST_F(DebugPanelTest, TheAdButtonsReportHowTheAdsEnded) {
    StartIn("Run");
    kit.hasVideo = false;
    Play(0.5f);
    Tap("ShowRewardedAd");
    // The panel reports ad results as logged errors. Taking them also empties the list, so each
    // later check sees only the newest message.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed!")));

    kit.hasVideo = true;
    Play(0.5f);
    Tap("ShowRewardedAd");
    {
        // Leaving the block joins the answering thread, so the next step handles a result that has
        // surely been given.
        const std::jthread answering = kit.EndVideo(true);
        Step(20);
    }
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Succeed!")));

    // Too soon after a video for an interstitial, which then ends at once.
    Tap("ShowInterstitial");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Interstitial closed")));
    // Starting the game may already have shown a banner, so only the increase counts.
    const int banners = kit.bannersShown;
    Tap("ShowBanner");
    EXPECT_EQ(kit.bannersShown, banners + 1);
}

TEST_F(DebugPanelTest, UnloadingLetsGoOfTheDrawnPictures) {
    StartIn("Run");
    Artwork& artwork = Artwork::Current();
    artwork.RegionOf(CornerShape{.radius = 12});
    ASSERT_EQ(artwork.AtlasPages(), 1u);
    Tap("ResourcesUnload");
    artwork.BeginFrame();
    EXPECT_EQ(artwork.AtlasPages(), 0u);
    // Asking for the same shape again draws it anew: radius 12 gives a region of 14 by 14 and
    // brings back one atlas page.
    EXPECT_EQ(artwork.RegionOf(CornerShape{.radius = 12}).size, Vec2(14));
    EXPECT_EQ(artwork.AtlasPages(), 1u);
}

}  // namespace
}  // namespace game
