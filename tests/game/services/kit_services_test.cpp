/*
 * Runs the game with the local kit, which takes its settings from kit.yaml and writes analytics to
 * a file in the data folder. Tests start the game with chosen settings, play or raise events, and
 * then read the wallet, the layout or the written lines. Those lines are reduced to plain words
 * first, so that expectations stay readable. The last tests show that queued analytics reach the
 * file even when their manager is destroyed or the game is killed.
 */
#include <regex>

#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/storage/files.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/race/data/race_data_so.h"
#include "game/running/joggers/npc_data_so.h"
#include "game/services/analytics/analytic_manager.h"
#include "game/services/start_up/remote_config_controller.h"
#include "platform/kit/local_kit.h"
#include "support/playing_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class KitServices : public PlayingTest {
protected:
    // The kit is destroyed before the base class, so the runtime that points to it must end first.
    ~KitServices() override { runtime.reset(); }

    // The order matters: the settings file is written before the kit is made from its folder, and
    // the restart comes after the kit is in the setup so that the new runtime gets it.
    void StartWith(std::string_view settings, std::string_view scene = "Run") {
        ReplaceFile(setup.dataFolder / "kit.yaml", settings);
        kit.emplace(setup.dataFolder);
        setup.devices.kit = &*kit;
        Restart();
        Load(scene);
        Step(3);
    }

    /// The lines of the analytics file, without their punctuation: "event name key:value key:value".
    std::vector<std::string> Sent() const {
        // If nothing was written there is no file, and the result is an empty list.
        std::string text = ReadFile(setup.dataFolder / "analytics.jsonl").value_or("");
        // For example, {"time":5,"kind":"event","name":"gymOpened","parameters":{"a":1}} becomes
        // event,gymOpened,a:1 and then, with spaces for commas, "event gymOpened a:1". Empty
        // parameters go together with their comma, which leaves no trailing space. Single
        // punctuation marks come last in the pattern so that whole keys are matched before their
        // quotes are taken.
        text = std::regex_replace(
            text, std::regex(R"("time":\d+,"kind":|"name":|,"parameters":\{\}|"parameters":|["{}])"), "");
        std::ranges::replace(text, ',', ' ');
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    static int Balance() { return CurrencyController::Instance()->GetCurrency<Cash>()->Current(); }

    // Board objects are seen through their own camera, so that camera has to turn their positions
    // into points for the input.
    static Vec2 OnScreen(std::string_view boardObject) {
        return Get<Camera>("BoardCamera")
            ->WorldToScreenPoint(FindObject(boardObject)->GetTransform().Position());
    }

    void Drag(std::string_view from, std::string_view to) {
        input.Down(OnScreen(from));
        // Press, move and release are spread over frames so that the game sees a drag and not one
        // jump.
        Step(2);
        input.Move(OnScreen(to));
        Step(20);
        input.Up(OnScreen(to));
        Play(1);
    }

    void BuyMergeAndWear() {
        Tap(Vec2(270, 650));
        Play(1);
        Tap("BuyLeg");
        Tap("BuyLeg");
        Play(1);
        // The two bought legs lie in the first two cells; merging them gives a level 2 leg in
        // Cell1, which is then dropped on the runner's zone.
        Drag("Cell0", "Cell1");
        Drag("Cell1", "DropZone");
    }

    // Empty until StartWith, because the kit needs the settings file first.
    std::optional<platform::LocalKit> kit;
};

TEST_F(KitServices, RemoteValuesSetTheStartingCashAndThePassReward) {
    StartWith("remote: {initial_cash: 4321, opponent_passed_reward: 75}");
    EXPECT_EQ(Balance(), 4321);
    const auto labels = FindObject("TopBar")->GetComponentsInChildren<RichText>();
    // Only the last digits are compared, so the label may group thousands as it likes.
    EXPECT_TRUE(std::ranges::any_of(labels, [](auto label) { return label->Text().ends_with("321"); }));
    NPCDataSO::Instance()->RewardNpcPassed();
    EXPECT_EQ(Balance(), 4321 + 75);

    const auto values = FindObjectOfType<RemoteConfigController>();
    // The built-in default stays 1000 although the remote value in force is 4321.
    EXPECT_EQ(values->GetDefaultValueInt("initial_cash"), 1000);
    EXPECT_EQ(values->GetDefaultValueString("Initial_Cash"), "");
}

TEST_F(KitServices, BrokenSettingsAreReportedAndIgnored) {
    StartWith("remote: {initial_cash: 4321}\nbaner: true");
    EXPECT_THAT(logged, Contains(HasSubstr("kit.yaml:2")));
    // One unknown key on the second line discards the whole file: the valid cash value on the
    // first line is ignored too, and the default 1000 applies.
    EXPECT_EQ(Balance(), 1000);
}

TEST_F(KitServices, TheInterfaceAndTheBoardStayClearOfABanner) {
    // The display size is set before the start so that the first layout already uses it.
    display.size = {1080, 2400};
    const auto heights = [] {
        return Vec4(ScreenRect("BottomBar").min.y, ScreenRect("BuyLeg").min.y, OnScreen("Cell8").y,
                    ScreenRect("TopBar").max.y);
    };
    const auto expectAt = [&](Vec4 expected) { EXPECT_LT(glm::distance(heights(), expected), 0.1f); };
    StartWith("banner: true");
    const Vec4 raised = heights();
    EXPECT_NEAR(raised.x, 128, 0.1f);

    Load("Run");
    // Loading the scene again must not lift the interface a second time.
    expectAt(raised);

    Kit().HideBanner();
    Step();
    // Hiding the banner lowers the bottom bar, the buy button and the board by its 128, while the
    // top bar keeps its place.
    expectAt(raised - Vec4(128, 128, 128, 0));
}

TEST_F(KitServices, PlayingWritesTheEventsOfTheRun) {
    Stored().SetFloat("SpeedRunner", -4);  // The runner stands, and earns nothing.
    StartWith("banner: true");
    BuyMergeAndWear();
    // The cash starts at 1000 and the runner earns nothing, so 934 means that the two legs cost 66
    // together.
    const std::string legs = "LegLevel:2 SportId:RUNNER CurrentCash:934 TotalCash:0";
    EXPECT_THAT(Sent(), IsSupersetOf({"event BoardMaxLevelLeg " + legs, "event LegLevelChanged " + legs}));

    ASSERT_TRUE(PlayUntil([] { return Get<CanvasGroup>("PayoutWindow")->Alpha() == 1; }, 200));
    Play(5);
    Tap("BaseClaim");
    Play(5);
    auto sent = Sent();
    // Lines with a cash amount were checked above or vary with the payout, so they are left out
    // and the rest can be matched in full.
    std::erase_if(sent, [](const std::string& line) { return line.find("CurrentCash") != line.npos; });
    using testing::MatchesRegex;
    EXPECT_THAT(
        sent,
        testing::UnorderedElementsAre(
            MatchesRegex("mission started missionId:1 missionName:.+ LegNr:1 LegLevel:1 SportId:RUNNER"),
            MatchesRegex("mission complete missionName:.+ LegNr:2 legCount:2 LegLevel:2 SportId:RUNNER"),
            "event checkpoint_shown", "event checkpoint_finished",
            MatchesRegex("mission started missionId:2 missionName:.+ LegNr:2 LegLevel:2 SportId:RUNNER")));
}

TEST_F(KitServices, TheGymTheRacesAndTheCharacterAreReported) {
    StartWith("", "AnalyticsQueue");
    const auto bus = EventManager::Instance();
    bus->RaiseEvent("OnMissionCompleted");  // None has started.
    bus->RaiseEvent<std::string>("Analytics/OnCharacterSelected", "WOMAN");
    bus->RaiseEvent("OnGymOpened");
    bus->RaiseEvent("OnGymClosed");
    // The spelling is part of the event's name; a corrected one would no longer match what the
    // game listens for.
    bus->RaiseEvent("Analitycs/RaceSceneLoadedAnalyticEvent");
    bus->RaiseEvent<RaceDataSO::RaceResults>("RaceLeaderboardInfo",
                                             RaceDataSO::Instance()->GetRaceResults(3));
    // A failure is sent even with no mission started, whereas the completion raised at the top
    // leaves no line.
    bus->RaiseEvent("OnMissionFailed");

    const std::string gym = " lastMissionID:1 speedLVL:1 durationLVL:1 earningsLVL:1";
    const std::string race = " lastMissionID:1 league:[a-z_]+ LastLegNr:1 raceID:1";
    EXPECT_THAT(
        Sent(),
        ElementsAre("event CharacterSelected charcterID:WOMAN", "event gymOpened" + gym,
                    "event gymClosed" + gym, testing::MatchesRegex("event raceStarted" + race),
                    testing::MatchesRegex("event raceFinished" + race + " PVPrank:3"), "mission failed"));
}

using AnalyticsQueue = KitServices;

TEST_F(AnalyticsQueue, EveryQueuedEventIsSentInOrderBeforeTheManagerGoes) {
    // The clock is fixed before the start so that stamps are known: 1,900,000,000 seconds appear
    // as 1900000000000 milliseconds.
    setup.wallClock = [] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000));
    };
    StartWith("", "AnalyticsQueue");
    const std::string stamp = "event_timestamp:1900000000000";

    Tap("Cheer");
    std::vector<std::string> expected{"custom cheered " + stamp};
    for (int lap = 0; lap < 100; ++lap) {
        AnalyticManager::Instance()->CustomEvent("lap", {{"number", lap}});
        expected.push_back(fmt::format("custom lap number:{} {}", lap, stamp));
    }
    AnalyticManager::Instance()->CustomEvent("lap");
    // The call without parameters is expected to send the previous lap's again, number:99
    // included.
    expected.push_back(expected.back());
    // No step is taken between the laps and this, so destroying the manager has to write out
    // whatever is still queued, in order.
    FindObject("Analytics")->Destroy();
    Step();
    EXPECT_EQ(Sent(), expected);
}

TEST_F(AnalyticsQueue, TheWorkerEndsWithAKilledGame) {
    StartWith("", "AnalyticsQueue");
    AnalyticManager::Instance()->CustomEvent("last");
    Kill();
    // The clock is not fixed here, so the stamp is left out of the comparison.
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("custom last")));
}

}  // namespace
}  // namespace game
