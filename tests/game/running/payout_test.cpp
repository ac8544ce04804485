/*
 * Plays out what a checkpoint pays: a record with the reward is announced, the window presents it,
 * and a claim, a timeout or leaving the scene credits the cash. Further tests cover mission
 * counts, the progress towards the next sport and the chests that throw out legs. Stored values
 * that a scene depends on are written before it loads, and the window can be fetched only after
 * that. A fake kit stands in for videos and interstitials.
 */
#include "game/economy/board/board_events.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/chest/visual_reward.h"
#include "game/running/chest/visual_reward_radial.h"
#include "game/running/payout/checkpoint_reach_window.h"
#include "game/running/payout/level_increase_helper.h"
#include "game/running/run_events.h"
#include "game/ui/multiplier/slider_in_area_checker.h"
#include "game/ui/windows/window_manager.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The run scene, with a runner who stands still and so earns nothing.
class Payout : public GameTest {
protected:
    Payout() { setup.devices.kit = &kit; }
    // The kit is a member of this class and so is destroyed before the GameTest base. The runtime
    // holds its address and has to go first.
    ~Payout() override { runtime.reset(); }

    void Load(std::string_view scene = "Run") {
        // The stored speed is added to that of the upgrade, so a negative one can cancel it. It
        // must be in place before the scene loads.
        Stored().SetFloat("SpeedRunner", -4);
        Scenes::LoadNow(scene);
        Step(3);
    }

    // The record goes out first, so the payment is known by the time the window is told to open.
    static void Reach(int reward) {
        CheckPointReachInfo record;
        record.CurrentPayment = reward;
        record.TotalRaceDistance = 1;
        EventManager::Instance()->RaiseEvent<CheckPointReachInfo>(events::OnCheckpointReached, record);
        EventManager::Instance()->RaiseEvent(events::OpenCheckPointWindow);
    }
    static CheckpointReachWindow& Window() { return *WindowManager::GetWindow<CheckpointReachWindow>(); }
    static int Earned() { return CurrencyController::Instance()->GetCurrency<Cash>()->Total(); }

    FakeKit kit;
};

TEST_F(Payout, AnEarlyClaimEndsThePresentationAndLaterClaimsPayNothing) {
    Load();
    const int& completed = CountRaises(events::OnCheckpointWindowPayoutComplete);
    Reach(500);
    Play(2);
    Window().SendMoneyAndClose();
    // Tries the three other ways to claim at four moments, 0.7 s apart, so that they fall into
    // different stages of the closing.
    for (int i = 0; i < 4; ++i) {
        Window().ClaimWithMultiplier();
        Window().SendMoneyAndCloseNoMessage();
        Get<Button>("BaseClaim")->onClick.Invoke();
        Play(0.7f);
    }
    Play(10);
    EXPECT_EQ(Earned(), 500);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(Get<RichText>("Countdown")->Text(), "");
}

TEST_F(Payout, ACheckpointAtAnyMomentOfTheLastPayoutLosesNeitherReward) {
    Load();
    // Besides testing for the claim, this plays the part of the user who closes an interstitial.
    // The callback is emptied before it is called, so the next frame cannot call it again.
    const auto claimed = [this] {
        if (kit.closeInterstitial) std::exchange(kit.closeInterstitial, {})();
        return !Window().HasUnclaimedReward();
    };
    int owed = 0;
    // From the delay over the countdown and the flying coins to the fade.
    for (float gap = 0.5f; gap < 12; gap += 0.75f) {
        Reach(100);
        Play(gap);
        Reach(7);
        ASSERT_TRUE(PlayUntil(claimed, 15)) << gap;
        // If the second checkpoint arrived during the fade, the window must be fully visible
        // again.
        EXPECT_EQ(Window().GetComponent<CanvasGroup>()->Alpha(), 1) << gap;
        Play(2);
        // The sum owed grows by 107 a round, because earnings add up over the whole loop.
        EXPECT_EQ(Earned(), owed += 107) << gap;
        EXPECT_FALSE(Window().IsOpen()) << gap;
        EXPECT_EQ(Time::Scale(), 1) << gap;
    }
}

TEST_F(Payout, LeavingPaysWhatIsUnclaimedButNotTheBoardsOwnCheckpointEvent) {
    Load();
    Reach(500);
    Play(3);
    // Loading the scene again leaves the old one while 500 is still unclaimed, which has to pay it
    // and release the time scale.
    Load();
    EXPECT_EQ(Earned(), 500);
    EXPECT_EQ(Time::Scale(), 1);

    EventManager::Instance()->RaiseEvent(events::OnStartBoardPayout);
    Play(4);
    EXPECT_FALSE(Window().IsOpen());
    // The board's event opened no window and left nothing owed, so leaving a second time adds
    // nothing to the 500.
    Load();
    EXPECT_EQ(Earned(), 500);
}

TEST_F(Payout, TheVideoClaimFollowsTheKit) {
    kit.hasVideo = false;
    Load();
    Reach(500);
    Play(2.5f);
    EXPECT_FALSE(Get<Button>("VideoClaim")->IsInteractable());
    // No event tells the button about the change; it has to notice by itself within six seconds.
    kit.hasVideo = true;
    EXPECT_TRUE(PlayUntil([] { return Get<Button>("VideoClaim")->IsInteractable(); }, 6));
}

TEST_F(Payout, MissionsAreCountedAndMarked) {
    // The counters are set up before Load because loading already starts the first mission.
    const int& started = CountRaises(events::OnMissionStarted);
    const int& completed = CountRaises(events::OnMissionCompleted);
    Load();
    EXPECT_EQ(started, 1);
    Reach(1);
    EXPECT_EQ(completed, 1);
    Play(12);
    EXPECT_EQ(started, 2);

    // The higher level comes first, so 7 shows that a later, lower merge does not bring the number
    // down. Merges do not count as purchases either.
    for (const int level : {7, 5})
        EventManager::Instance()->RaiseEvent<LegMergeInfo>(events::OnNewLegMerged, {level, ""});
    CurrentSport().LegsData->PurchaseLeg();
    EXPECT_EQ(LevelIncreaseHelper::CurrentLevelNumber(), 7);
    EXPECT_EQ(LevelIncreaseHelper::LegsBoughtCounter(), 1);
}

TEST_F(Payout, EachCheckpointIsAShareOfTheNextSport) {
    const auto progress = [] {
        // The pair starts as two zeros, so a call that leaves its arguments alone also reads as
        // (0, 0).
        std::pair<int, int> percents;
        SportsSO::Instance()->GetUnlockDataForNextLockedSport(percents.first, percents.second);
        return percents;
    };
    EXPECT_EQ(progress(), std::pair(0, 10));
    // Progress is computed from the stored values at each call, so no scene has to be loaded in
    // between.
    Stored().SetInt("LocationsIndexRunner", 1);
    Stored().SetInt("RunnerLocation2", 1);
    EXPECT_EQ(progress(), std::pair(40, 50));
    Stored().SetInt("LocationsIndexRunner", 5);
    EXPECT_EQ(progress().second, 100);
    SportsSO::Instance()->SetNewSportTo("SKATE");
    EXPECT_EQ(progress(), std::pair(0, 0));
}

TEST_F(Payout, AnUntouchedChestThrowsItsLegsInTwoGroupsAndFinishes) {
    Stored().SetInt("SKATE", 0);
    Stored().SetInt("LocationsIndexRunner", 2);
    Load();
    const auto counts = Record<std::string>(events::StringChangeBubble);
    const int& putAway = CountRaises(events::DisableRewards);
    SportsSO::Instance()->SpawnUnlockBag();
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(FindObject("Continue")); }));

    // Drops repeats that follow each other, so only the changes of the number count and not how
    // often each is announced.
    counts->erase(std::unique(counts->begin(), counts->end()), counts->end());
    EXPECT_THAT(*counts, testing::ElementsAre("5", "4", "3", "2", "1", "0"));
    EXPECT_EQ(putAway, 0) << "no sport is left to show";
    Play(1);
    const SceneObject& mouth = *FindObject("ChestStage(Clone)/Mouth");
    std::vector<float> distances;
    for (const auto& leg : mouth.Children())
        distances.push_back(glm::length(leg->GetTransform().LocalPosition()));
    // The first leg's distance is the yardstick: three legs lie equally far out and two at least
    // one unit nearer, which makes the two groups.
    const auto far = testing::FloatNear(distances.at(0), 0.01f);
    const auto near = testing::Lt(distances.at(0) - 1);
    EXPECT_THAT(distances, testing::ElementsAre(far, far, far, near, near));
    EXPECT_TRUE(mouth.Child(0).FindDescendant("Carrot")->ActiveInHierarchy()) << "level 14";
}

TEST_F(Payout, TheOneLegChestNeedsOneTapAndEndsWhenItsLastLegHasVanished) {
    Load("Prizes");
    const auto chest = Get<VisualReward>("OneLegChest");
    int ends = 0;
    chest->lastAnimationSpitOutComplete.AddListener({chest.Get(), [&ends] { ++ends; }});
    // A chest with nothing inside is refused, and the same chest can still be filled afterwards.
    EXPECT_FALSE(chest->InitializeWithData(0, 5));
    ASSERT_TRUE(chest->InitializeWithData(3, 5));
    chest->StartDisplayData();
    // Without a tap all three legs stay inside, however long the chest is shown.
    Play(6);
    EXPECT_EQ(Get<RichText>("Inside")->Text(), "3");

    chest->OnFingerDown(0);
    // One tap empties the chest, and the end is reported once rather than once per leg. The three
    // legs remain as children of the mouth even after they have vanished.
    Play(6);
    EXPECT_EQ(Get<RichText>("Inside")->Text(), "0");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FindObject("Mouth")->ChildCount(), 3);
}

}  // namespace

}  // namespace game
