/*
 * Plays the run itself: the runner's speed, boosts and taps, checkpoints and their storage, the
 * leaderboard, the endless road, the joggers and the choice of a character. Most of it happens in
 * the "RunAlone" scene, which reads stored values as it starts, so a test writes them before Load.
 * A new run waits for the start event that LoadAndStart raises. Tests then play frames and compare
 * events, stored values and positions. Positions are taken relative to the runner, because the
 * world is shifted back now and then.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "game/economy/board/board_events.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selector_manager.h"
#include "game/meta/ranking/leaderboard.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/boost/boost_controller.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/joggers/competitor_spawner.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"
#include "game/running/world/section_chunk.h"
#include "game/ui/tapping/game_speed_base.h"
#include "support/fake_input.h"
#include "support/game_test.h"
#include "support/world_labels.h"

namespace game {
namespace {

// These repeat the keys under which the game stores the run's record, as JSON text, and the
// player's place, as an integer. They have to match the game's own.
constexpr auto RecordKey = "PlayerRunDistanceRunner";
constexpr auto PlaceKey = "PlayerPositionRunner";

// Listed before GameTest among the bases, so the input is built first and destroyed last; the
// setup keeps its address.
struct RunDevices {
    FakeInput input;
};

class RunTest : protected RunDevices, public GameTest {
protected:
    RunTest() { setup.devices.input = &input; }

    void Load() {
        Scenes::LoadNow("RunAlone");
        Step(3);
    }
    void LoadAndStart() {
        Load();
        Raise(events::StartGamePlay);
    }

    static void Raise(std::string_view event) { EventManager::Instance()->RaiseEvent(event); }
    // Looked up anew at each call, since loading a scene replaces the runner. It needs a loaded
    // run.
    static Character& Runner() { return *Character::Instance(); }
    static CheckPointReachInfo& Run() { return *CheckPointsController::CheckPointReachInfo(); }
    static RaceLocationsSO& Locations() { return *CurrentSport().RaceLocations; }
    // Positive in front of the runner and negative behind. A shift of the whole world leaves it
    // unchanged.
    static float AheadOfRunner(const Transform& other) {
        return other.Position().z - Runner().GetTransform().Position().z;
    }

    // Counts the object itself and all its descendants, so an object without children gives 1.
    static int CountObjects(const SceneObject& object) {
        int count = 1;
        for (const auto& child : object.Children()) count += CountObjects(*child);
        return count;
    }
    // Adds up every tree of the loaded scenes. Two such totals show whether a run piles up
    // objects.
    static int CountObjects() {
        int count = 0;
        for (const auto top : Scenes::TopObjects()) count += CountObjects(*top);
        return count;
    }
};

TEST_F(RunTest, TheSpeedIsTheUpgradePlusTheLegTimesTheBoost) {
    // One event carries the speed without the boost and the other with it, so each is recorded
    // apart.
    const auto plain = Record<float>(events::OnSetSpeedChangeDetected);
    const auto boosted = Record<float>(events::OnPlayerCharacterSpeedChanged);
    const auto upgrade = IdleUpgradesData::Instance()->GetUpgrade<PlayerSpeedUpgrade>();
    Load();
    Runner().DisableSuperSpeed();
    EXPECT_EQ(Runner().Speed(), 0) << "a new run waits";
    EXPECT_EQ(Stored().GetFloat("SpeedRunner"), 5);

    Raise(events::StartGamePlay);
    PlayerSpeedController::Instance()->SetSpeed(8);
    PlayerSpeedController::Instance()->SetBoostMultiplier(1.5f);
    upgrade->IncreaseLevel();
    // Read after the level was raised, so the new interval counts. With an interval of 2, for
    // example, the plain speed is 10 and the boosted one 15.
    const float speed = upgrade->GetInterval() + 8;
    EXPECT_FLOAT_EQ(Runner().Speed(), speed * 1.5f);
    EXPECT_FLOAT_EQ(boosted->back(), speed * 1.5f);
    EXPECT_FLOAT_EQ(plain->back(), speed);
    // Only the leg's own part is stored, without upgrade or boost; otherwise both would be applied
    // again on the next load.
    EXPECT_EQ(Stored().GetFloat("SpeedRunner"), 8);
}

TEST_F(RunTest, ABoostLastsItsTimeAndANewLegCountsFromTheNext) {
    const int& ended = CountRaises(events::BoostDeactivated);
    Stored().SetFloat("BoostMultiplier", 2);
    LoadAndStart();
    const float plain = Runner().Speed();
    const auto bar = Record<float>(events::OnUpdateBoostBar);
    // Long enough for the bar to fill without a tap. Even then the boost needs its own event to
    // begin.
    Play(20);
    EXPECT_GE(bar->back(), 1);
    EXPECT_EQ(Runner().Speed(), plain) << "a full bar waits";

    Raise(events::BoostActivated);
    // Arrives during a boost, which keeps the stored factor of 2 to its end. The factor of 3
    // applies from the next one.
    EventManager::Instance()->RaiseEvent<float>(events::SetBoostMultiplier, 3);
    // The boost ends between 3.9 and 4.1 s plus the upgrade's interval: it still holds here and is
    // over 0.2 s later.
    Play(3.9f + IdleUpgradesData::Instance()->GetUpgrade<BoostDurationUpgrade>()->GetInterval());
    EXPECT_EQ(Runner().Speed(), plain * 2);
    Play(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Runner().Speed(), plain);

    Raise(events::BoostActivated);
    EXPECT_EQ(Runner().Speed(), plain * 3);
}

TEST_F(RunTest, TapsFillABarThatDoesNotFillByItselfAndATapInABoostCountsAfterIt) {
    LoadAndStart();
    // The scene's own controller would fill the bar by itself and answer the same events, so only
    // the one built below may remain.
    FindObjectOfType<BoostController>()->DestroyComponent();
    Build(R"(
- name: Taps
  components:
    - BoostController: {boostTime: 1, boostFillUpTime: 10, inputActions: {keys: [Space]}})");
    const int& started = CountRaises(events::BoostActivated);
    const int& ended = CountRaises(events::BoostDeactivated);
    const auto bar = Record<float>(events::OnUpdateBoostBar);
    // Press and release each get a frame of their own, so that every tap is seen as a new press.
    const auto tap = [&] {
        input.Press(Key::Space);
        Step();
        input.Release(Key::Space);
        Step();
    };

    Play(1);
    EXPECT_EQ(bar->back(), 0) << "only taps fill it";
    int taps = 0;
    // The upper limit ends the loop if the boost never starts.
    while (started == 0 && taps < 30) {
        tap();
        ++taps;
    }
    EXPECT_NEAR(taps, 20, 1) << "each tap is worth half a second of filling at 60 frames a second";

    // The boost is running now, so this tap is kept for the next bar: half a second out of ten
    // leaves 0.05 after the end.
    tap();
    ASSERT_TRUE(PlayUntil([&] { return ended == 1; }, 10));
    Step(2);
    EXPECT_NEAR(bar->back(), 0.05f, 0.01f);
}

TEST_F(RunTest, TapsLeaveATimeScaleThatSomeoneElseHolds) {
    LoadAndStart();
    const auto tap = [&] {
        FindObjectOfType<GameSpeedBase>()->MarkVirtualButtonDown();
        Step(2);
    };
    tap();
    EXPECT_GT(Time::Scale(), 1.3f);
    // A slowed and a fully stopped game are both held by someone else. The comparison is exact,
    // because a tap must not even nudge such a scale.
    for (const float held : {0.25f, 0.0f}) {
        Time::SetScale(held);
        tap();
        Play(1);
        EXPECT_EQ(Time::Scale(), held);
    }
    Time::SetScale(1);
    tap();
    EXPECT_GT(Time::Scale(), 1.3f);

    // The scene is left while the tap's effect is still easing out, and the scale must not carry
    // over into the next scene.
    Scenes::LoadNow("Figures");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunTest, ACheckpointIsAnnouncedThenMovedOnAndStored) {
    const auto reached = Record<CheckPointReachInfo>(events::OnCheckpointReached);
    LoadAndStart();
    const auto& stretches = Locations().CurrentLocation().distances;
    const int firstPlace = Leaderboard::PlayerPosition();
    ASSERT_TRUE(PlayUntil([&] { return !reached->empty(); }, 90));

    // Miles divided by miles per metre give metres, and metres divided by the speed give seconds.
    // This works because the speed stays constant up to the checkpoint.
    EXPECT_NEAR(Time::Now(), stretches[0].Distance / CheckPointsController::MilesPerMetre / Runner().Speed(),
                0.2);
    EXPECT_EQ(reached->front().CheckpointDistanceInMiles, stretches[0].Distance);
    // Passing rivals lowers the place number, so the count is zero or negative: from place 12 to 9
    // it is -3.
    EXPECT_EQ(reached->front().OpponentsPassed(), Leaderboard::PlayerPosition() - firstPlace);

    // What the reloaded run knows can come only from storage, so the checks below show that the
    // checkpoint itself was saved.
    Kill();
    Load();
    EXPECT_GT(Runner().Speed(), 0) << "a stored run starts by itself";
    EXPECT_NEAR(Run().TotalDistance, reached->front().TotalDistance, 0.001);
    EXPECT_NEAR(Run().CurrentDistance, 0, 0.001);
    // The next target is counted from the start of the location: the checkpoint just reached plus
    // the length of the stretch that follows.
    EXPECT_EQ(Run().AccumulatedCheckpointDistance,
              reached->front().CheckpointDistanceInMiles + CheckPointsController::NextCheckpointDistance());
    EXPECT_EQ(Locations().CurrentLocation().DistanceIndex(), 1);
    EXPECT_EQ(Locations().CurrentVisualLocationIndex(), 1);
}

TEST_F(RunTest, ARecordThatCannotBeReadCountsAsNone) {
    const int& newRuns = CountRaises(events::OnRaceStarted);
    int expected = 0;
    // Covers text cut off in the middle, values that are no object, and numbers out of range. 1e39
    // fits a double but not a float, whose largest value is about 3.4e38, and NaN is not valid
    // JSON.
    for (const char* text : {"{\"TotalDistance\":", "[1]", "null", R"({"TotalDistance":1e999})",
                             R"({"TotalDistance":1e39})", R"({"TotalDistance":NaN})"}) {
        // The run is left before the text is stored, so nothing it saves on leaving can replace
        // the text.
        Scenes::LoadNow("Figures");
        Stored().SetString(RecordKey, text);
        Load();
        EXPECT_EQ(newRuns, ++expected) << text;
        EXPECT_EQ(Run().TotalDistance, 0) << text;
    }
    // A record without a race length reports no progress instead of dividing by it.
    EXPECT_EQ(CheckPointReachInfo{.CurrentDistance = 1}.Progress(), 0);
}

TEST_F(RunTest, InRaceModeTheLastCheckpointEndsTheLocationForGood) {
    LoadAndStart();
    const Ref<CheckPointsController> shipped = Character::Get<CheckPointsController>();
    shipped->DestroyComponent();
    // Lets the removal take effect before a second controller joins the same runner. The Step
    // further down lets the new one start before the event arrives.
    Step();
    const auto tracker = Runner().GetObject().AddComponent<CheckPointsController>();
    const RaceLocationData& first = Locations().CurrentLocation();
    Step();
    Raise(events::StartGamePlay);
    Play(15);
    // Fetched before the location ends, so that the same joggers can be examined afterwards.
    const auto joggers = CompetitorsMgr::Instance()->AllActiveCharactersList();
    ASSERT_FALSE(joggers.empty());
    // Puts the runner at the finish instead of playing the whole way. The frames that follow let
    // the checkpoints in between be passed one after another.
    Run().TotalDistance = first.TotalRaceDistance();
    Step(first.Count());

    EXPECT_FALSE(tracker->Enabled());
    EXPECT_EQ(Locations().CurrentLocationIndex(), 1);
    EXPECT_EQ(first.DistanceIndex(), 0);
    EXPECT_FALSE(joggers.back()->GetObject().ActiveSelf());
    // Closing the game must not write the finished run back, so both keys have to be absent after
    // the restart as well.
    Restart();
    EXPECT_FALSE(Stored().HasKey(RecordKey));
    EXPECT_FALSE(Stored().HasKey(PlaceKey));
}

TEST_F(RunTest, EveryRivalIsPassedOnceUpToFirstPlaceAndNoneIsListedAboveIt) {
    for (const int start : {1, 2, 3, 12}) {
        Restart();
        // Cleared after the restart, because closing the previous run may store values of its own.
        Stored().DeleteAll();
        Stored().SetInt(PlaceKey, start);
        const int cash = CurrencyController::Instance()->GetCurrency<Cash>()->Current();
        LoadAndStart();
        for (int second = 0; second < 230; ++second) {
            const auto& entries = Leaderboard::Instance()->Competitors();
            for (int i = 0; i < std::ssize(entries); ++i) {
                // The listed places rise by one without gap or repeat. In the hierarchy each row
                // sits one further than its index, as the first child is not a row.
                ASSERT_EQ(entries[i]->Position, entries[0]->Position + i) << "from place " << start;
                ASSERT_EQ(entries[i]->UI->GetObject().SiblingIndex(), i + 1);
            }
            Play(1);
        }
        EXPECT_EQ(Leaderboard::PlayerPosition(), 1) << "from place " << start;
        // Each rival passed pays 50. From place 12 that is 11 rivals and 550; from place 1 nothing
        // is paid.
        EXPECT_EQ(CurrencyController::Instance()->GetCurrency<Cash>()->Current(), cash + 50 * (start - 1));
    }
}

TEST_F(RunTest, AStoredPlaceBehindEveryRivalReadsAsAbsentWithOneWarning) {
    const int rivals = Locations().CurrentLocation().CompetitorsQty;
    // Plays a short run with the given stored place, or with none, and returns the number of
    // objects so that the runs can be compared. The log is cleared before loading, so that only
    // this run's warnings are counted.
    const auto play = [&](std::optional<int> stored) {
        Restart();
        Stored().DeleteAll();
        if (stored) Stored().SetInt(PlaceKey, *stored);
        logged.clear();
        LoadAndStart();
        EXPECT_EQ(Leaderboard::PlayerPosition(), rivals);
        EXPECT_EQ(Run().StartLeaderboardPosition, rivals);
        Play(20);
        const auto warnings = std::ranges::count_if(
            logged, [](const std::string& line) { return line.find(PlaceKey) != std::string::npos; });
        EXPECT_EQ(warnings, stored ? 1 : 0);
        const int objects = CountObjects();
        Restart();
        EXPECT_LE(Stored().GetInt(PlaceKey), rivals) << "the next save stores a true place";
        return objects;
    };
    const int asAbsent = play(std::nullopt);
    // The first place past the last, a large one, and the largest int, where adding one would
    // overflow.
    for (const int stored : {rivals + 1, 10'000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(play(stored), asAbsent) << "the run plays as if no place was stored";
    }
    // The last place itself is still valid and must be read as it stands.
    Stored().SetInt(PlaceKey, rivals);
    EXPECT_EQ(Leaderboard::PlayerPosition(), rivals);
}

TEST_F(RunTest, ARivalThatOvertakesThePlayerCostsAPlace) {
    LoadAndStart();
    const int start = Leaderboard::PlayerPosition();
    ASSERT_TRUE(PlayUntil([&] { return Leaderboard::PlayerPosition() < start; }, 30));
    // The runner stops while the rivals go on, so the one just passed gets ahead again within the
    // second.
    Runner().WaitForStartRunning();
    Play(1);
    EXPECT_EQ(Leaderboard::PlayerPosition(), start);
}

TEST_F(RunTest, TenMinutesShowNoGapOrJumpAndMakeNoMoreObjects) {
    Locations().SetCurrentLocationIndex(5);
    Stored().SetFloat("SpeedRunner", 22);
    LoadAndStart();
    const SceneObject& road = *FindObject("World/Road");
    const Transform& camera = Camera::Main()->GetTransform();
    // The furthest that something standing still can move relative to the runner in one frame.
    const float stride = Runner().Speed() * FrameTime;
    Play(2);

    // Keeps, for each transform, how far ahead of the runner it was in the previous frame.
    std::map<std::uint32_t, float> lastSeen;
    int shifts = 0;
    int objectsAfterAMinute = 0;
    // Ten minutes at 60 frames a second are 36,000 frames.
    for (int frame = 1; frame <= 600 * 60; ++frame) {
        const float before = Runner().GetTransform().Position().z;
        Step();
        // The runner never runs backwards, so a smaller z means that the world was shifted back
        // towards the origin.
        shifts += Runner().GetTransform().Position().z < before;

        // Whatever is near enough to be seen moves by no more than a stride.
        const auto watch = [&](const Transform& thing, float seenFrom) {
            const float ahead = AheadOfRunner(thing);
            float& last = lastSeen.try_emplace(thing.Id().index, ahead).first->second;
            if (last > seenFrom) {
                EXPECT_NEAR(ahead, last, stride + 0.01f) << thing.Path() << " in frame " << frame;
            }
            last = ahead;
        };
        watch(camera, -100);
        for (const auto& jogger : FindObject("Joggers")->Children()) watch(jogger->GetTransform(), -7);

        std::vector<float> starts;
        const float length = road.Child(0).GetComponent<SectionChunk>()->LocalEndPosition.z;
        for (const auto& chunk : road.Children()) {
            // A chunk extends forward from its position, so it is out of sight once its start lies
            // more than its length behind the camera.
            watch(chunk->GetTransform(), AheadOfRunner(camera) - length);
            starts.push_back(AheadOfRunner(chunk->GetTransform()));
        }
        // Reused chunks keep their place among the children, so the child order says nothing about
        // the order along the road.
        std::ranges::sort(starts);
        // The road begins behind the camera, reaches at least 150 ahead, and its starts lie
        // exactly one length apart, which rules out gaps and overlaps.
        ASSERT_LT(starts.front(), AheadOfRunner(camera));
        ASSERT_GT(starts.back() + length, 150);
        for (std::size_t i = 1; i < starts.size(); ++i)
            ASSERT_NEAR(starts[i] - starts[i - 1], length, 0.002f);
        // Stops at the first bad frame; otherwise thousands more could report the same fault.
        ASSERT_FALSE(HasFailure());

        const auto& entries = Leaderboard::Instance()->Competitors();
        ASSERT_LT(std::ranges::find_if(entries, &Competitor::IsPlayer) - entries.begin(), 5)
            << "the player's row has left the list in frame " << frame;
        if (frame == 60 * 60) objectsAfterAMinute = CountObjects();
    }
    EXPECT_GT(shifts, 70);
    const int oneJogger = CountObjects(FindObject("Joggers")->Child(0));
    // The number of joggers may vary a little, so two more of them are allowed. Steady growth over
    // the nine remaining minutes would exceed that.
    EXPECT_LE(CountObjects(), objectsAfterAMinute + 2 * oneJogger);
}

TEST_F(RunTest, APayoutBringsTheNextSceneryUnderTheRunner) {
    LoadAndStart();
    Play(20);
    Locations().SetCurrentVisualLocationIndex(1);
    Raise(events::OnCheckpointWindowPayoutComplete);
    Step();
    const SceneObject& road = *FindObject("World/Road");
    // This also holds for a road without chunks; the check for one more than 100 ahead makes sure
    // that there are some.
    EXPECT_TRUE(std::ranges::all_of(road.Children(),
                                    [](const auto& chunk) { return chunk->Name().starts_with("Desert"); }));
    EXPECT_TRUE(std::ranges::any_of(
        road.Children(), [](const auto& chunk) { return AheadOfRunner(chunk->GetTransform()) > 100; }));
    // The old background has to go when the new one comes, or two would be drawn.
    EXPECT_EQ(FindObject("World/Background")->ChildCount(), 1);
}

TEST_F(RunTest, APlainGeneratorLaysItsOwnChunkAndMovesSeveralForwardAfterAJump) {
    AddFile("resources/Plank.yaml", "components: [RecyclableSectionChunk: {LocalEndPosition: [0, 0, 20]}]");
    const Ref<SceneObject> path = Build(R"(
- {name: Path, components: [InfinitePathGenerator: {chunkTemplate: Plank, playerTransform: Walker}]}
- {name: Walker, at: [0, 0, 50]})");
    Step();
    std::vector<float> starts;
    for (const auto& chunk : path->Children()) starts.push_back(chunk->GetTransform().Position().z);
    // The order of the children shows what happened. Five chunks of length 20 lay at 0 to 80, and
    // the first three moved to 100, 120 and 140 in one frame, while those at 60 and 80 stayed.
    EXPECT_THAT(starts, testing::ElementsAre(100, 120, 140, 60, 80));
}

TEST_F(RunTest, AScriptPutsAPropOrItsCopyOnABoneThatTheRunnerHas) {
    Load();
    Build(R"(
- name: Torch
  components:
    - Trigger:
        on: OnStart
        do:
          - AttachProp: {m_Prop: Flask, m_Bone: ThirdHand}
          - AttachProp: {m_Prop: Flask, m_Bone: HandL}
          - AttachProp: {m_Type: Instance, m_Prop: Torch, m_Position: [0, 1, 0]}
- {name: Flask})");
    // Counted before the first frame, because the trigger acts on start.
    const int objects = CountObjects();
    Step();
    // Only the flask for HandL is copied. The unknown bone gets nothing, and the torch is moved
    // itself instead of being copied. It names no bone and ends up on HandR.
    EXPECT_EQ(CountObjects(), objects + 1);
    EXPECT_EQ(FindObject("Flask(Clone)")->GetTransform().Parent(), Runner().Animator->Bone("HandL"));
    EXPECT_EQ(FindObject("Torch")->GetTransform().Parent(), Runner().Animator->Bone("HandR"));
    EXPECT_EQ(FindObject("Torch")->GetTransform().LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(RunTest, OfTheJoggersLabelsThatMeetOnlyTheNearerIsDrawn) {
    // Runs once at the usual frame length and once at the longest, where joggers move furthest
    // between two looks.
    for (const float frame : {FrameTime, Time::LongestFrame}) {
        Restart();
        LoadAndStart();
        LabelWatch labels(nullptr);
        for (float time = 0; time < 90 && !HasFailure(); time += frame) {
            runtime->Frame(frame, false);
            labels.Look(fmt::format("at {} s a frame after {:.2f} s", frame, time));
        }
        // Joggers do bunch up.
        EXPECT_GT(labels.givingWay, 0) << frame;
    }
}

TEST_F(RunTest, ThePlaceIsWrittenAsAnOrdinalOncePerActivation) {
    Stored().SetInt(PlaceKey, 22);
    Load();
    const Ref<SceneObject> label = Build(R"(
- name: Standing
  text: "?"
  children: [{name: Writer, components: [SetLeaderBoardPlacementOnText: {richText: Standing}]}])");
    // The suffix follows the last digit here, so 22 does not become "22th".
    EXPECT_EQ(label->GetComponent<RichText>()->Text(), "22nd");
    // The writer is gone as soon as it has written, so the text is not updated when the place
    // changes later.
    EXPECT_FALSE(FindObject("Writer"));
}

TEST_F(RunTest, ADistanceCheckerHandsBackJoggersAndTheOldestIsUsedFirst) {
    const int& recycled = CountRaises("OnActorAddedToCompetitorRecyclingBinFront");
    Load();
    Build(R"(
- name: Extras
  components:
    - CompetitorsMgr
    - CompetitorSpawner: {manager: ., competitorsDatabase: {CompetitorsDatabaseSO: {competitors: Characters/Jogger}}}
    - JoggerDistanceChecker: {manager: ., checkMode: Front, refreshCheckRate: 1, distanceThreshold: 10}
)");
    CompetitorSpawner& spawner = *Get<CompetitorSpawner>("Extras");
    // An empty argument places the jogger relative to the player; passing a jogger, as further
    // down, places the new one in front of that one.
    const auto behind = spawner.SpawnActorBehind({});
    EXPECT_FLOAT_EQ(AheadOfRunner(behind->GetTransform()), -3);
    const auto near = spawner.SpawnActorFront({});
    const auto far = spawner.SpawnActorFront(near->GetObject());
    EXPECT_GE(AheadOfRunner(far->GetTransform()), 15);

    // Just over the check interval of one second, so the distance is checked once. The far jogger
    // is beyond the threshold of 10.
    Play(1.1f);
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(Get<CompetitorsMgr>("Extras")->AllActiveCharactersList(), std::vector{behind});
    // The spawner returns the very jogger that was put away instead of making a new one.
    EXPECT_EQ(spawner.SpawnRandomActor(), far);
}

TEST_F(RunTest, WithNoSelectionAllLineUpAndTheChosenOneRuns) {
    Stored().SetString("PlayerChacterSelection", "");
    const auto chosen = Record<std::string>(events::AnalyticsOnCharacterSelected);
    Load();
    ASSERT_EQ(FindObjectsOfType<Character>().size(), 2);
    // The choice has to arrive before the start event, while both characters still stand in line.
    EventManager::Instance()->RaiseEvent<std::string>(events::PlayerSelectionResult, "MAN");
    Raise(events::StartGamePlay);
    Play(30);

    // The selection is reported exactly once, and the character not chosen is removed.
    EXPECT_EQ(*chosen, std::vector<std::string>{"MAN"});
    EXPECT_FALSE(FindObject("Woman(Clone)"));
    EXPECT_GT(Run().TotalDistance, 0.1f);
    EXPECT_LT(Leaderboard::PlayerPosition(), Locations().CurrentLocation().CompetitorsQty);
}

}  // namespace
}  // namespace game
