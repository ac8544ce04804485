/*
 * Plays races frame by frame and checks how the player, the bots, the standings, the rewards and
 * the windows behave. The fixtures build on one another: one leaves the player alone on the track,
 * the next takes it over the finish line, and a further one keeps the reward's video waiting,
 * while a separate one steers by finger. Tests typically put a racer before something, play until
 * a condition holds, and then compare places, speeds and balances. The counts of raised events are
 * live references, so they are taken before the event that they are to count.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/environment.h"
#include "engine/tween/tween_animation.h"
#include "game/meta/ranking/leaderboard_ui.h"
#include "game/race/data/race_npc_data_so.h"
#include "game/race/racers/character_direction_follow.h"
#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/racers/race_character.h"
#include "game/race/standings/player_position_ui.h"
#include "game/race/start/count_down_timer.h"
#include "game/race/steering/character_draggin.h"
#include "game/race/steering/npc_obstacle_avoid.h"
#include "game/race/track/finish_line.h"
#include "game/race/windows/race_reward_window.h"
#include "game/race/windows/race_window.h"
#include "game/ui/multiplier/slider_in_area_checker.h"
#include "game/ui/windows/window_manager.h"
#include "support/fake_kit.h"
#include "support/race_test.h"
#include "support/world_labels.h"

namespace game {
namespace {

/// The race with jumps, with the player alone on the first track.
class PiecesTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        StartRace(0);
        // With the rivals gone, the hits and boosts that are counted can come only from the
        // player.
        for (const Competitor& racer : Standings()) {
            if (!racer.IsPlayer) racer.Instance->Destroy();
        }
        racer = Character::Get<RaceCharacter>();
        // Taken before any piece is touched, since the speeds expected later are multiples of it.
        pace = racer->maxWalkSpeed;
    }

    /// Puts the player five metres before a piece, and runs until it is `beyond` it.
    void RunAt(std::string_view piece, float beyond) {
        const Vec3 at = FindObject(piece)->GetTransform().Position();
        // The piece's own x is kept, so the player runs straight at it in its lane.
        racer->Movement().Teleport(at - axis::Forward * 5.0f);
        RunTo(at.z + beyond);
    }

    void RunTo(float z) {
        // A failure here ends only this helper and the calling test goes on. The highest point is
        // kept across all runs of a test and is not reset between them.
        ASSERT_TRUE(PlayUntil([&] {
            highest = std::max(highest, Player().Position().y);
            return Player().Position().z >= z;
        }));
    }

    Ref<RaceCharacter> racer;
    float pace = 0;
    float highest = 0;
};

TEST_F(PiecesTest, BoostersAndObstaclesChangeTheSpeedForAWhileAndAnObstacleThrowsBack) {
    const int& boosts = CountRaises(events::OnBoostHit);
    const int& hits = CountRaises(events::OnObstacleHit);
    RunAt("At0/Booster1", 3);
    EXPECT_NEAR(racer->Speed(), 1.45f * pace, 0.1f);

    // The player is put down exactly five metres before the hurdle, so this run ends at once and
    // the wait for the hit does the running.
    RunAt("At0/Hurdle3", -5);
    ASSERT_TRUE(PlayUntil([&] { return hits > 0; }));
    const double hit = Time::Now();
    Play(0.1f);
    EXPECT_NEAR(racer->Speed(), 0.3f * pace, 0.1f);
    EXPECT_THAT(std::string(Character::Instance()->Animator->CurrentState()), testing::StartsWith("Stumble"));
    // These two hold the places in successive frames. As long as the player runs on they move up
    // together; the first frame that ends more than a metre further back stops the loop, with the
    // places just before and just after the throw still in them.
    float before = 0;
    float after = Player().Position().z;
    ASSERT_TRUE(PlayUntil([&] {
        if (after >= before - 1) before = std::exchange(after, Player().Position().z);
        return after < before - 1;
    }));
    // The throw comes 0.3 s after the hit, not with it, which is why the stumble could be looked
    // at first.
    EXPECT_NEAR(Time::Now() - hit, 0.3, 0.02);
    EXPECT_NEAR(before - after, 15, 0.1f);

    // One lane to the right the way is free of this hurdle, so the speed can recover and both
    // counts must stay at one.
    racer->Movement().Teleport(Player().Position() + axis::Right * 2.8f);
    RunTo(45);
    EXPECT_NEAR(racer->Speed(), pace, 0.3f);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(PiecesTest, ARacerThrownWhileTurnedLandsInItsLaneBackAlongTheTrackAndGetsRound) {
    const int& hits = CountRaises(events::OnObstacleHit);
    const Vec3 hurdle = FindObject("At0/Hurdle3")->GetTransform().Position();
    racer->Movement().Teleport(hurdle - axis::Forward * 12.0f);
    float heading = 0;
    Vec3 before{0};
    Vec3 landed{0};
    ASSERT_TRUE(PlayUntil([&] {
        const Vec3 at = Player().Position();
        // No stride goes back five metres in a frame, so this is the throw. Returning here leaves
        // the heading and the place as they were in the frame before it.
        if (at.z < before.z - 5) {
            landed = at;
            return true;
        }
        // Swerving towards the right-hand lane too late.
        if (at.z > hurdle.z - 3) input.Press(Key::Right);
        heading = Player().Forward().x;
        before = at;
        return false;
    }));
    EXPECT_EQ(hits, 1);
    EXPECT_GT(heading, 0.3f) << "it was not turned";
    // Turned by 0.3, a throw straight back from where the racer faces would land it 15 × 0.3 = 4.5
    // m to the side. Staying within 0.2 m shows that the throw follows the track and not the body.
    EXPECT_NEAR(landed.x, before.x, 0.2f);
    EXPECT_NEAR(before.z - landed.z, 15, 0.2f);

    // Still steering, it gets round.
    RunTo(hurdle.z + 5);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(Player().Position().x, 1.6f);
    EXPECT_LT(Player().Position().x, 4.4f);
    EXPECT_TRUE(racer->IsGrounded());
}

TEST_F(PiecesTest, APadClearsTheMudThatSlowsOthers) {
    RunAt("At150/Pad1", 8);
    // Read before the second run, which would add to the same maximum.
    EXPECT_GT(highest, 2);
    EXPECT_GT(racer->sprintSpeedModifier, 1);
    RunAt("At150/Mud2", 0);
    EXPECT_NEAR(racer->Speed(), 0.5f * pace, 0.1f);
}

TEST_F(PiecesTest, TheEdgeOfARampIsALeap) {
    RunAt("At100/Ramp1", 30);
    EXPECT_GT(highest, 4);
    EXPECT_TRUE(racer->IsGrounded());
    // Landing has to end the leap as well, or the racer would still count as jumping while on the
    // ground.
    EXPECT_FALSE(racer->IsJumping());
}

TEST_F(PiecesTest, AWallIsClimbedAndThenForgotten) {
    // Stops just short of the wall, and the 0.2 s that follow let the racer take hold of it.
    RunAt("At250/Wall1", -0.6f);
    Play(0.2f);
    EXPECT_TRUE(racer->IsClimbing());
    RunTo(265);
    // It now stands on top, six metres up.
    EXPECT_NEAR(Player().Position().y, 6, 0.05f);

    RunTo(298);
    // The same key lets go of a wall in the next test. Pressed this far beyond the wall, it must
    // not bring the climb back.
    input.Press(Key::Space);
    Step(2);
    EXPECT_FALSE(racer->IsClimbing());
    EXPECT_TRUE(racer->IsGrounded());
}

TEST_F(PiecesTest, TheInteractKeyLetsGoOfAWall) {
    RunAt("At250/Wall1", -0.6f);
    Play(0.2f);
    ASSERT_TRUE(racer->IsClimbing());

    input.Press(Key::Space);
    EXPECT_TRUE(PlayUntil([&] { return !racer->IsClimbing(); }, 0.1f));
    // Letting go must not leave the racer stuck: it still gets past the wall.
    RunTo(265);
}

TEST_F(PiecesTest, AQuickDragSteersAsFarAsASlowOne) {
    for (const int frames : {4, 40}) {
        racer->Movement().Teleport({0, 0, -90});
        input.Down({200, 400});
        // Both drags cover 120 pixels and last 70 frames in all. The quick one goes 230, 260, 290,
        // 320 and then rests; the slow one moves 3 pixels a frame for 40 frames. Only the pace of
        // the finger differs, so the player must end up equally far to the side.
        for (int frame = 1; frame <= 70; ++frame) {
            Step();
            input.Move({200 + 120.0f * std::min(frame, frames) / frames, 400});
        }
        input.Up({320, 400});
        Step(2);
        EXPECT_NEAR(Player().Position().x, 2.5f, 0.4f) << frames;
    }
}

/// The same, at the finish.
class RewardTest : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        // Read before the line is crossed, so that a payment made at any time after it is counted.
        cashBefore = Balance("Cash");
        Player().SetPosition({0, 0, 360});
        Play(0.1f);
        RunAt("Finish", 1);
        // The result is there only after the crossing has been handled, and reading it from an
        // empty list would throw.
        Step(2);
        reward = results->at(0).Reward;
    }

    int Paid() const { return Balance("Cash") - cashBefore; }

    int cashBefore = 0;
    int reward = 0;
};

TEST_F(RewardTest, CrossingTheLineAgainPaysNoMoreCups) {
    const int cups = Balance("Cups");
    EXPECT_EQ(cups, results->at(0).CupPoints);
    // The line is hit and the end of the race announced a second time by hand; the wait then
    // leaves time for a late payment to show.
    FindObjectOfType<FinishLine>()->Hit(*Character::Get<CharacterSpeedMultiplier>());
    EventManager::Instance()->RaiseEvent(events::RaceEventEnded);
    Play(1.2f);
    EXPECT_EQ(Balance("Cups"), cups);
    EXPECT_EQ(racer->Speed(), 0);
}

TEST_F(RewardTest, AClaimIsMultipliedAndPaidOnce) {
    Play(4);
    SliderInAreaChecker& slider = *FindObjectOfType<SliderInAreaChecker>();
    // Read before the tap with no frame in between, so it is the amount that the tap claims.
    const int multiplied = slider.GetRewardCurrent();
    slider.HandleValidTap();
    slider.HandleValidTap();
    // After two taps this asks for the money a third time, and the restart below is one more way
    // in which an unclaimed reward gets paid. Only the first tap may count.
    FindObjectOfType<RaceRewardWindow>()->SendMoneyAndClose();
    Restart();
    EXPECT_GT(multiplied, reward);
    EXPECT_EQ(Paid(), multiplied);
}

TEST_F(RewardTest, LeftAloneItPaysTheBaseAndCloses) {
    const int& closings = CountRaises(events::RaceFinishedWindowClosed);
    ASSERT_TRUE(PlayUntil([&] { return closings > 0; }, 25));
    // Restarting pays a reward that is still unclaimed, so this shows that closing by itself has
    // settled it.
    Restart();
    EXPECT_EQ(Paid(), reward);
}

TEST_F(RewardTest, QuittingUnclaimedPaysTheBase) {
    // Only two frames after the finish, so the reward is paid even if the player quits at once.
    Restart();
    EXPECT_EQ(Paid(), reward);
}

TEST_F(RewardTest, LeavingUnclaimedPaysTheBase) {
    Play(3);
    Scenes::LoadNow("Race-New");
    EXPECT_EQ(Paid(), reward);
}

/// The same, with videos that last until the test ends them.
class VideoRewardTest : public RewardTest {
protected:
    // Set in the constructor, as the game is set up later, in SetUp.
    VideoRewardTest() { setup.devices.kit = &kit; }
    // The runtime goes first because it uses the kit, which is a member here and is destroyed as
    // soon as this body ends.
    ~VideoRewardTest() override { runtime.reset(); }

    FakeKit kit;
};

TEST_F(VideoRewardTest, AVideoHoldsTheWayOutAndAnEarnedOnePaysMultiplied) {
    ASSERT_TRUE(PlayUntil([] { return FindObjectOfType<RaceRewardWindow>()->IsOpen(); }));
    SliderInAreaChecker& slider = *FindObjectOfType<SliderInAreaChecker>();
    slider.buttonClaim->onClick.Invoke();
    const int multiplied = slider.GetRewardCurrent();
    // Longer than the 25 s within which an untouched window closes by itself, so it is the
    // unfinished video that keeps it open and unpaid.
    Play(30);
    EXPECT_EQ(Paid(), 0);
    EXPECT_TRUE(FindObjectOfType<RaceRewardWindow>()->IsOpen());

    const int& closings = CountRaises(events::RaceFinishedWindowClosed);
    {
        // The answer comes from another thread while the frames below run; leaving the block joins
        // it, so it has been given before the closing is awaited.
        const std::jthread answering = kit.EndVideo(true);
        Step(20);
    }
    ASSERT_TRUE(PlayUntil([&] { return closings > 0; }, 10));
    EXPECT_GT(multiplied, reward);
    EXPECT_EQ(Paid(), multiplied);
}

// A piece's look is what a racer reads from afar: it must stand as it is modelled from the start of the race,
// and a hit only shakes it for a moment.
TEST_F(RaceTest, ObstaclesStandUntilAHitShakesThemAndThenStandAgain) {
    for (const auto& [scene, track] : {std::pair("Race-New", 4), {"Race", 0}}) {
        SCOPED_TRACE(scene);
        StartRace(track, 1, scene);
        struct Look {
            Ref<Transform> transform;
            Vec3 scale;
            Quat rotation;
        };
        std::vector<Look> looks;
        const auto obstacles = FindObjectsOfType<Obstacle>();
        // The checks on none and on all would both pass on an empty list.
        ASSERT_GE(obstacles.size(), 2u);
        for (const Ref<Obstacle> obstacle : obstacles) {
            for (const auto animation : obstacle->GetObject().GetComponentsInChildren<TweenAnimation>()) {
                Transform& transform = animation->Target().GetTransform();
                looks.push_back({transform, transform.LocalScale(), transform.LocalRotation()});
            }
            // Invoked by hand, and only after this obstacle's looks are stored, as the shake
            // changes the very values that are compared.
            obstacle->onHit.Invoke();
        }
        ASSERT_GE(looks.size(), obstacles.size());
        const auto standing = [](const Look& look) {
            // The inverse of the old rotation times the new one is the turn between them, whose
            // angle is zero when they agree.
            const float turned = glm::angle(glm::inverse(look.rotation) * look.transform->LocalRotation());
            return glm::distance(look.transform->LocalScale(), look.scale) < 1e-3f && turned < 1e-3f;
        };
        Play(0.2f);
        EXPECT_TRUE(std::ranges::none_of(looks, standing));
        Play(1);
        EXPECT_TRUE(std::ranges::all_of(looks, standing));
    }
}

// Races steered by a finger that drags. A test must put the finger down before it slides it, and
// each slide goes on from where the last one ended.
class DragRaceTest : public RaceTest {
protected:
    /// Slides the finger, which is down, until the player is in that lane.
    void DragTowards(float x) {
        // Three pixels for each metre that is still to go, and no more than eight a frame: 1 m off
        // moves the finger by 3, and 2.8 m off by 8 instead of 8.4.
        finger.x += Clamp((x - Player().Position().x) * 3, -8.0f, 8.0f);
        input.Move(finger);
    }

    Vec2 finger{270, 400};
};

TEST_F(DragRaceTest, BotsDodgeAllButTheirMissesAndTheRaceRunsToItsResults) {
    StartRace(0, 5, "Race");
    const auto bots = FindObjectsOfType<NPCObstacleAvoid>();
    ASSERT_EQ(bots.size(), 4u);
    for (const auto bot : bots) bot->MissCount = 0;
    // Only this bot is given misses, so it alone may be thrown back.
    bots[0]->MissCount = 20;

    std::array<int, 4> throwbacks{};
    std::array<float, 4> reached{};
    input.Down(finger);
    const auto blocks = FindObjectsOfType<Obstacle>();
    EXPECT_TRUE(PlayUntil(
        [&] {
            const auto next = std::ranges::find_if(blocks, [](Ref<Obstacle> block) {
                return block->GetTransform().Position().z > Player().Position().z - 1;
            });
            // A block in the middle sends the player to the right-hand lane; for any other, or
            // with none left, it keeps to the middle.
            DragTowards(next != blocks.end() && (*next)->GetTransform().Position().x == 0 ? 2.8f : 0);
            for (std::size_t i = 0; i < bots.size(); ++i) {
                const float z = bots[i]->GetTransform().Position().z;
                // The last place is replaced in the same step that compares it. From 50 to 35 is a
                // throw, as 35 is less than 40, while ordinary running never comes near ten metres
                // back.
                if (z < std::exchange(reached[i], z) - 10) ++throwbacks[i];
            }
            return AllFinished();
        },
        90));
    EXPECT_THAT(throwbacks, testing::ElementsAre(testing::Gt(0), 0, 0, 0));
    // The bots finish too, but only the player's race is reported.
    EXPECT_EQ(results->size(), 1u);
    EXPECT_TRUE(PlayUntil([] { return FindObjectOfType<RaceRewardWindow>()->IsOpen(); }));
    EXPECT_EQ(Character::Instance()->Speed(), 0);
}

TEST_F(DragRaceTest, ARowAddedToTheStandingsComesInBelowTheOthersAndCrossesNone) {
    StartRace(0, 5, "Race");
    const Ref<CompetitorUI> added =
        WindowManager::GetWindow<RaceWindow>()->LeaderboardUI->GetCompetitorSlot();
    const Ref<SceneObject> rows = added->GetObject().Parent();
    const float height = LocalRectOf(added->GetObject()).Size().y;
    for (int frame = 0; frame < 30; ++frame) {
        const float y = added->GetTransform().LocalPosition().y;
        for (int i = 1; i < rows->ChildCount(); ++i) {
            const SceneObject& row = rows->Child(i);
            if (&row == &added->GetObject() || !row.ActiveSelf()) continue;
            // Two rows overlap when their places differ by less than a row's height. Looking at
            // every frame catches a new row that slides through the others on its way to the
            // bottom.
            EXPECT_GE(std::abs(row.GetTransform().LocalPosition().y - y), height) << "frame " << frame;
        }
        Step();
    }
}

TEST_F(DragRaceTest, ARacerThrownWhileSwervingGoesBackAlongTheTrackAndStaysBetweenTheWalls) {
    StartRace(0, 1, "Race");
    for (const Competitor& racer : Standings()) {
        if (!racer.IsPlayer) racer.Instance->Destroy();
    }
    const int& hits = CountRaises(events::OnObstacleHit);
    input.Down(finger);
    float heading = 0;
    float thrown = 0;
    Vec3 last = Player().Position();
    ASSERT_TRUE(PlayUntil([&] {
        const Vec3 at = Player().Position();
        EXPECT_LT(std::abs(at.x), 4.4f) << "through a wall at z = " << at.z;
        // The largest step back in a single frame; running forwards gives negative numbers, which
        // leave it alone.
        thrown = std::max(thrown, std::exchange(last, at).z - at.z);
        // Leaves before the heading is read again, so that it is still the one from before the
        // throw.
        if (thrown > 5) return true;
        // Straight into the first block, and away from it as soon as it is hit.
        DragTowards(hits == 0 ? 0 : 4);
        heading = Player().Forward().x;
        return false;
    }));
    EXPECT_GT(heading, 0.4f) << "it was not turned";
    // Turned by 0.4, a throw along the body would go 15 × 0.4 = 6 m sideways and through the wall.
    EXPECT_NEAR(thrown, 15, 0.2f) << "metres back along the track";
    Play(0.5f);
    EXPECT_LT(std::abs(Player().Position().x), 4.4f);
}

TEST_F(DragRaceTest, WithNoRoomOnEitherSideABotTakesTheWider) {
    StartRace(3, 1, "Race");
    const Ref<NPCObstacleAvoid> bot = FindObjectOfType<NPCObstacleAvoid>();
    bot->MissCount = 0;
    // Seven metres wide around -0.5, it reaches from -4 to 3. That leaves more room on the right
    // than on the left, and the bot has to end up there.
    Build(
        "- {name: Wide, layer: Obstacles, at: [-0.5, 0, 30], components: [BoxCollider: {size: [7, 1, 1]}]}");
    Play(1.8f);
    EXPECT_NEAR(bot->GetTransform().Position().x, 3, 0.1f);
}

TEST_F(DragRaceTest, ABotSwervingSeesAnObstacleFromWhereItsBodyIs) {
    StartRace(3, 1, "Race");
    const Ref<NPCObstacleAvoid> bot = FindObjectOfType<NPCObstacleAvoid>();
    bot->MissCount = 0;
    Transform& body = bot->GetTransform();
    body.SetPosition({0, 0, -90});
    bot->UpdateInitialDistance();
    // Slightly to the right of the bot, so that it swerves to the left.
    const Ref<SceneObject> ahead = Build(
        "- {name: Ahead, layer: Obstacles, at: [0.1, 0, -70], components: [BoxCollider: {size: [1, 1, 1]}]}");
    ASSERT_TRUE(PlayUntil([&] { return body.Position().x < -0.5f; }, 1));

    // Between its body and the line that it heads for, just to its left.
    ahead->Destroy();
    const Vec3 at = body.Position();
    // Less than half a metre to the left of the body and just ahead. Seen from the line that the
    // bot is heading for it would be out of the way, so only a look from the body itself makes the
    // bot turn back.
    const std::string beside = fmt::format("at: [{}, 0, {}]", at.x - 0.45f, at.z + 0.6f);
    Build("- {name: Beside, layer: Obstacles, " + beside +
          ", components: [BoxCollider: {size: [0.2, 1, 1]}]}");
    Play(1.2f);
    EXPECT_GT(body.Position().x, -0.5f);
}

TEST_F(DragRaceTest, MultipliersApplyToTheFirstSpeedAndWearOff) {
    StartRace(0, 1, "Race");
    // Far back, to leave a long run without obstacles, which would set multipliers of their own.
    Player().SetPosition({0, 0, -200});
    const Character& runner = *Character::Instance();
    CharacterSpeedMultiplier& multiplier = *Character::Get<CharacterSpeedMultiplier>();
    const float pace = RaceDataSO::Instance()->PlayerSpeed();
    // Each multiplier is set while the one before still has a tenth of a second to go. Applied to
    // the current speed, 2 and then 1.5 would give 3; the expected 1.5 shows that it is the first
    // speed that counts.
    for (const auto& [asked, applied] : {std::pair(2.0f, 2.0f), {1.5f, 1.5f}, {0.08f, 0.04f}, {0.1f, 0.1f}}) {
        multiplier.SetMultiplier(asked, 1);
        Play(0.9f);
        EXPECT_FLOAT_EQ(runner.Speed(), applied * pace);
    }
    Play(5);
    EXPECT_NEAR(runner.Speed(), pace, 0.2f);
}

TEST_F(DragRaceTest, ABotWhoseLevelHasNoLegTakesTheNearestAndTheAssetsOwnPlayerIsSteered) {
    StartRace(0, 1, "Race");
    LegsSO& legs = *CurrentSport().LegsData;
    // Leaves a gap between 2 and 20, so that a bot whose level falls into it has to settle for the
    // nearest, here 2.
    legs.SetCollection({legs.Get(1), legs.Get(2), legs.Get(20)});
    const Ref<Character> bot = RaceNPCDataSO::Instance()->GetRandomNPC();
    const Ref<SceneObject> player = RaceNPCDataSO::Instance()->InstantiatePlayer();
    // Raised once both racers exist, as it is the start of play that makes them run and lets the
    // player be steered.
    EventManager::Instance()->RaiseEvent(events::StartGamePlay);
    EXPECT_EQ(bot->Speed(), RaceDataSO::Instance()->GetSpeed(2));
    EXPECT_TRUE(player->GetComponent<CharacterDraggin>()->Enabled());
}

TEST_F(RaceTest, ABossRaceShowsOnlyItsRibbonAndSoundsTheWinOrTheLoss) {
    for (const auto& [place, ribbon, sound] :
         {std::tuple(1, "BossDefeated", "WinSound"), {2, "YouLost", "LoseSound"}}) {
        SCOPED_TRACE(ribbon);
        StartRace(3);
        // The results are worked out for a given place and announced by hand, so the window can be
        // checked without running the race.
        const RaceDataSO::RaceResults results = RaceDataSO::Instance()->GetRaceResults(place);
        ASSERT_TRUE(results.IsBossRace && results.MedalSprite);
        EventManager::Instance()->RaiseEvent<RaceDataSO::RaceResults>(events::RaceLeaderboardInfo, results);
        ASSERT_TRUE(PlayUntil([] { return FindObjectOfType<RaceRewardWindow>()->IsOpen(); }));
        EXPECT_TRUE(FindObject(ribbon));
        EXPECT_FALSE(FindObject("Panel/Place"));
        EXPECT_FALSE(FindObject("Ribbon/Finished"));
        EXPECT_TRUE(Get<AudioSource>(sound)->IsPlaying());
    }
}

TEST_F(RaceTest, SecondToABossIsALossThatPaysAsTheLastPlaceAndLeavesTheBossToBeat) {
    StartRace(3);
    const int& losses = CountRaises(events::OnPlayerLose);
    // One rival ahead of the player, the others behind.
    float rivalZ = 40;
    for (const Competitor& racer : Standings()) {
        // The first rival found takes 40 and leaves 10 for those after it. With the player at 30,
        // exactly one is ahead.
        const Vec3 at{0, 0, racer.IsPlayer ? 30 : std::exchange(rivalZ, 10)};
        // A racer with this component is moved through its movement, the others by their
        // transform.
        if (const auto character = racer.Instance->GetComponent<RaceCharacter>()) {
            character->Movement().Teleport(at);
        } else {
            racer.Instance->GetTransform().SetPosition(at);
        }
    }
    Step(2);
    ASSERT_EQ(FindObjectOfType<RaceLeaderboard>()->PlayerCompetitor().Position, 2);
    EventManager::Instance()->RaiseEvent(events::RaceEventEnded);

    const RaceDataSO& races = *RaceDataSO::Instance();
    const TrackData& boss = races.Item(3);
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->at(0).Position, 2);
    EXPECT_EQ(results->at(0).CupPoints, races.PositionsPoints.back());
    std::string currency;
    // No race has 99 places, so this asks for what the last one pays.
    EXPECT_EQ(results->at(0).Reward, races.GetReward(boss, 99, currency));
    EXPECT_EQ(Balance("Cups"), races.PositionsPoints.back());
    EXPECT_EQ(boss.TotalCupPointsAccumulated(), races.PositionsPoints.back());
    EXPECT_EQ(boss.LastPosition(), 2);
    EXPECT_FALSE(boss.Completed());
    EXPECT_FALSE(boss.MedalSprite());
    EXPECT_EQ(losses, 1);
    // The track does not move on, and the one behind the boss stays shut until it is beaten.
    EXPECT_EQ(races.CurrentTrackIndex(), 3);
    EXPECT_TRUE(races.Item(4).WaitsForBoss());
}

TEST_F(RaceTest, OfTheLabelsThatMeetOnlyTheNearerIsDrawnAndThePlayersAlways) {
    for (const std::string_view scene : {"Race-New", "Race"}) {
        // Long frames move the racers further between two looks, so labels that meet must give way
        // at once at either rate.
        for (const float frame : {FrameTime, Time::LongestFrame}) {
            const std::string when = fmt::format("in {} at {} s a frame", scene, frame);
            StartRace(0, 3, scene);
            // A clear way, so that the player finishes among the rivals.
            for (const Ref<Obstacle> obstacle : FindObjectsOfType<Obstacle>())
                obstacle->GetObject().Destroy();
            const Ref<WorldLabel> own = Character::Instance()->GetComponentInChildren<WorldLabel>();
            ASSERT_TRUE(own) << when;
            LabelWatch labels(own);
            float after = 0;
            // Goes on for three seconds after the player's finish, when rivals come in around it,
            // and gives up after 120 s.
            for (float time = 0; time < 120 && after < 3; time += frame) {
                runtime->Frame(frame, false);
                labels.Look(fmt::format("{} after {:.2f} s", when, time));
                if (FindObjectOfType<RaceLeaderboard>()->PlayerCompetitor().FinishedRace) after += frame;
                // One failure is enough; otherwise each later frame would repeat it.
                if (HasFailure()) return;
            }
            EXPECT_GE(after, 3) << when;
            // The rivals do come close.
            EXPECT_GT(labels.givingWay, 0) << when;
        }
    }
}

TEST_F(RaceTest, TheCountdownSaysEachNumberOnceAndCanOnlyBeLengthened) {
    StartRace(0);
    const auto numbers = Record<std::string>(events::OnChangeGlobalCountdownWindowNumber);
    const int& ends = CountRaises("OnCurrentTimerComplete");
    CountDownTimer& timer = *FindObjectOfType<CountDownTimer>();
    timer.EnforceRestart();
    // Asks for less than is left and is ignored, or the countdown would end within the next 1.5 s.
    timer.OverrideCurrentTimeLeft(1);
    Play(1.5f);
    // Now it asks for more than is left and is obeyed, which is why the 2 is heard again, and the
    // end still comes only once.
    timer.OverrideCurrentTimeLeft(3);
    Play(4);
    EXPECT_THAT(*numbers, testing::ElementsAre("3", "2", "2", "1", "0"));
    EXPECT_EQ(ends, 1);
}

TEST_F(RaceTest, ASceneSwitchesItsFogAndCountsThePlayersSpawns) {
    Scenes::LoadNow("RaceSpares");
    Step();
    EXPECT_FALSE(Environment::Current()->Fog());

    // No race is started in this scene, so the spawn is announced by hand, with an object that is
    // already there.
    EventManager::Instance()->RaiseEvent<Ref<SceneObject>>(events::OnRacePlayerSpawned,
                                                           FindObject("Climber"));
    Step();
    EXPECT_TRUE(Environment::Current()->Fog());
    EXPECT_EQ(FindObjectOfType<PlayerPositionUI>()->Total(), 1);
}

TEST_F(RaceTest, OnlyALadderOnItsLayersCanBeClimbedAndNotFromACrouch) {
    Scenes::LoadNow("RaceSpares");
    RaceCharacter& climber = *Get<RaceCharacter>("Climber");
    const auto canClimbAt = [&](std::string_view place) {
        climber.Movement().Teleport(FindObject(place)->GetTransform().Position());
        Step(2);
        return climber.CanClimb();
    };

    EXPECT_FALSE(canClimbAt("Pole"));
    EXPECT_FALSE(canClimbAt("StageLadder"));
    EXPECT_TRUE(canClimbAt("Ladder"));
    climber.SetCrouching(true);
    // Still at the ladder that could be climbed a moment ago, so only the crouch makes the
    // difference.
    EXPECT_FALSE(climber.CanClimb());
}

TEST_F(RaceTest, ABouncingObjectOvershootsAndSettles) {
    const Transform& ball =
        Build("- {name: Ball, components: [BouncingDistance: {DampingCoefficient: 2}]}")->GetTransform();
    // Half a metre beyond the place where it comes to rest, so it has to pass 5 before it settles
    // there.
    EXPECT_TRUE(PlayUntil([&] { return ball.Position().x > 5.5f; }, 2));
    Play(8);
    EXPECT_NEAR(ball.Position().x, 5, 0.05f);
}

TEST_F(RaceTest, ForwardTurnsFromOneWaypointToTheNext) {
    Transform& follower = Build(R"(
- {name: Follower, components: [CharacterDirectionFollow: {directionTargets: [A, B]}]}
- {name: A}
- {name: B, at: [0, 0, 10], rotate: [0, 90, 0]}
)")
                              ->GetTransform();
    const Ref<CharacterDirectionFollow> path = Get<CharacterDirectionFollow>("Follower");
    // Halfway between the waypoints the x is 0.5, the plain mean of 0 and 1, and not the 0.71 of a
    // direction turned by 45 degrees. Beyond the last waypoint it stays at 1.
    for (const auto& [z, turned] : {std::pair(0.0f, 0.0f), {5, 0.5f}, {12, 1}, {30, 1}}) {
        follower.SetPosition({0, 0, z});
        Step();
        EXPECT_NEAR(path->Forward.x, turned, 0.01f) << z;
    }
}

}  // namespace
}  // namespace game
