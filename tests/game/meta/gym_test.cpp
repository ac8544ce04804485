/*
 * Drives the gym through whole scenes: stored levels, gem counts and leaving times are written
 * first, a scene load then reads them, and the results are checked on the live objects or in the
 * store. The order matters, because a value written after the load would miss the starts that use
 * it. Time is advanced by hand, by frames or by seconds, so each check knows how far a payout, a
 * tap's boost or a move has got. Upgrades are raised through the shared IdleUpgradesData, to which
 * the loaded scene responds.
 */
#include "engine/animation/animator.h"
#include "game/core/json/text_values.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/upgrades/upgrade_button.h"
#include "game/economy/upgrades/upgrades_counter_helper.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selection_controller.h"
#include "game/meta/gym/gym_bag.h"
#include "game/meta/gym/gym_distance_threshold.h"
#include "game/meta/gym/gym_enviroments_controller.h"
#include "game/meta/gym/gym_time_reward.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class GymTest : public GameTest {
protected:
    GymTest() { setup.devices.kit = &kit; }
    // The runtime has been handed a pointer to kit, and a derived class's members are destroyed
    // before the base destructor runs. Resetting the runtime here ends it while kit is still
    // alive.
    ~GymTest() override { runtime.reset(); }

    void Visit(std::string_view scene) {
        Scenes::Load(scene);
        Step(4);
    }

    static void LevelUp(std::string_view kind) {
        IdleUpgradesData::Instance()->GetUpgrade(kind)->IncreaseLevel();
    }

    // Drops fractions of a second before subtracting. A negative span gives a time ahead of the
    // clock: Ago(-2h) is two hours from now.
    static std::string Ago(std::chrono::seconds span) {
        return Timestamp{std::chrono::floor<std::chrono::seconds>(Time::WallClock()) - span}.Text();
    }

    FakeKit kit;
};

TEST_F(GymTest, OnlyAReadableTimeInThePastEarnsAnything) {
    Stored().SetInt("upgrade-gymtimingupgrade", 16);
    Stored().SetInt("upgrade-gymbagupgrade", 8);
    // 230 s hold ten whole payouts of 22 s (220 s), each worth the stored level of 16, on top of
    // the 7 gems already there: 167. A future or unreadable time leaves the 7 as they are, and the
    // year 1 expects 1100 in total, not 1100 added to the 7.
    const std::pair<std::string, int> cases[]{
        {Ago(230s), 7 + 10 * 16},  // The first leg earns a payout in 22 s.
        {Ago(-2h), 7},
        {"last Tuesday", 7},
        {"0001-01-01T00:00:00Z", 1100},
    };
    for (const auto& [left, gems] : cases) {
        // From the second case on, the gym is still loaded here. Going elsewhere first means that
        // whatever leaving it stores comes before the two values written below, and cannot replace
        // them.
        Visit("Outfits");
        Stored().SetString("GYM_OPEN_TIME", left);
        Stored().SetInt("GymBagGems", 7);
        Visit("Gym");
        Play(1.2f);
        EXPECT_EQ(GymBag::Gems(), gems) << left;
    }
}

TEST_F(GymTest, LeavingAtOnceKeepsWhatWasEarnedAway) {
    Stored().SetString("GYM_OPEN_TIME", Ago(2h));
    Visit("Gym");
    // Four frames in, the count is 3, far from the 50 read after leaving. Hardly any time is
    // played in between, so the scene change has to settle the rest.
    ASSERT_EQ(GymBag::Gems(), 3);
    Visit("Outfits");
    EXPECT_EQ(GymBag::Gems(), 50);
    // The same absence must not be paid a second time.
    EXPECT_EQ(GymTimeReward::Instance()->CalculateReward(), 0);
}

// Input comes before the starts of a frame, so the first frame of the gym can bring a press.
TEST_F(GymTest, APressBeforeTheBagHasStartedCollectsItsGems) {
    Stored().SetInt("GymBagGems", 5);
    // LoadNow with no step after it leaves the objects loaded but not started, which is the moment
    // the press has to cope with.
    Scenes::LoadNow("Gym");
    Get<GymBag>("Training/Bag")->OnPress();
    EXPECT_EQ(GymBag::Gems(), 0);
    Step(4);
}

TEST_F(GymTest, ATapMultipliesThePaceForAMoment) {
    Visit("Gym");
    const auto counter = Get<GymDistanceThreshold>("Distance");
    // Clears the distance and runs a single frame, so the result is that frame's share alone. The
    // checks compare ratios to the resting pace, which cancels out the base speed and the frame's
    // length.
    const auto metresInAFrame = [&] {
        counter->DistanceDelta = 0;
        Step();
        return counter->DistanceDelta;
    };
    const float atRest = metresInAFrame();
    // Three taps in a row still give five times the pace, so boosts do not multiply with one
    // another.
    for (int tap = 0; tap < 3; ++tap) counter->OnClicked();
    EXPECT_NEAR(metresInAFrame() / atRest, 5, 0.01);
    Play(1.5f);
    EXPECT_NEAR(metresInAFrame() / atRest, 1, 0.01);
}

TEST_F(GymTest, TheRunnerMovesToTheNextGymAndIsBackOnTheTreadmill) {
    Visit("Gym");
    const Transform& body = Character::Instance()->Animator->GetTransform();
    const Vec3 onTreadmill = body.Position();
    LevelUp("GymGlobalUpgrade");
    Play(0.7f);
    EXPECT_GT(glm::distance(body.Position(), onTreadmill), 1);
    // The runner is still away from the treadmill when this second level arrives, so one move is
    // overtaken by the next.
    LevelUp("GymGlobalUpgrade");
    Play(2);

    // Compared exactly: a small offset left over from each move would add up over many levels.
    EXPECT_EQ(body.Position(), onTreadmill);
    const auto gyms = FindObjectsOfType<GymEnviroment>();
    ASSERT_EQ(gyms.size(), 1);
    EXPECT_EQ(gyms[0]->GetObject().Name(), "Beach");
}

TEST_F(GymTest, LevelsBeyondTheListsUseTheLastEntries) {
    for (const char* kind : {"GymGlobalUpgrade", "GymBagUpgrade"}) {
        const auto upgrade = IdleUpgradesData::Instance()->GetUpgrade(kind);
        // Makes room for the stored level of 30, which then lies within the upgrade's quantity but
        // past the ends of the gym and bag lists.
        upgrade->upgradesQty = 40;
        Stored().SetInt(upgrade->GetKey(), 30);
    }
    Visit("Gym");
    EXPECT_TRUE(FindObject("Orbit"));
    EXPECT_EQ(Get<Image>("GymImage")->GetSprite(), Sprite("gym_orbit"));
    EXPECT_EQ(Get<MeshRenderer>("Sack")->GetColor(), Color::Parse("#FFCE3A"));
}

TEST_F(GymTest, TheVideoOfferPassesOnToTheNextUpgradeThatIsNotMaxed) {
    Stored().SetInt("upgrade-gymtimingupgrade", 3);
    Stored().SetInt("upgrade-playerspeedupgrade", 20);
    Stored().SetInt("upgrade-gymbagupgrade", 3);
    Visit("Gym");
    const auto cost = [](std::string card) {
        return std::string(Get<RichText>(card + "Upgrade/Price/Cost")->Text());
    };
    const auto costs = [&] { return std::vector{cost("Earn"), cost("Speed"), cost("Bag")}; };
    EXPECT_THAT(costs(), testing::ElementsAre("FREE", "MAX", "330"));

    CurrencyController::Instance()->Add<Gems>(195);
    Get<UpgradeButton>("EarnUpgrade")->OnClick();
    Step(2);
    // The offer leaves Earn, passes over the maxed Speed and lands on Bag. Earn shows its price of
    // 285 again, and Bag's 330 gives way to FREE.
    EXPECT_THAT(costs(), testing::ElementsAre("285", "MAX", "FREE"));
}

TEST_F(GymTest, TheCounterSignalsEveryFourthLevelFromItsTargetOn) {
    const auto counter =
        Build("- {name: Counter, components: [UpgradesCounterHelper: {upgradeType: GymTimingUpgrade}]}")
            ->GetComponent<UpgradesCounterHelper>();
    std::vector<int> signalledAt;
    counter->onReachUpgradesCount.AddListener(
        {counter.Get(), [&] { signalledAt.push_back(counter->TotalLevelsIncreased()); }});
    Step();
    for (int level = 1; level <= 12; ++level) {
        LevelUp("GymTimingUpgrade");
        // Raises of another kind are mixed in to show that they do not count towards this
        // counter's type.
        LevelUp("GymBagUpgrade");
        // Two moves of the threshold after the signal at 4 take it past 8 to 12, so level 8 goes
        // by in silence.
        if (level == 5 || level == 6) counter->NextCountThreshold();
    }
    EXPECT_THAT(signalledAt, testing::ElementsAre(4, 12));
}

TEST_F(GymTest, TheChosenCharacterWearsItsOutfitInEveryScene) {
    Stored().SetString("PlayerChacterSelection", "WOMAN");
    Stored().SetInt("Cowboy-EQUIPPED", 1);
    for (const char* scene : {"Run", "Gym", "Outfits", "Race-New", "Race"}) {
        Visit(scene);
        EXPECT_TRUE(FindObject("Woman(Clone)/Body/Outfit/Cowboy")) << scene;
        // FindObject passes over inactive objects unless told otherwise, so the cap may be either
        // hidden or absent.
        EXPECT_FALSE(FindObject("Woman(Clone)/Body/Outfit/Cap")) << scene;
    }
}

TEST_F(GymTest, TheSingleModelSwitchesItsMeshesAndBones) {
    Visit("BodySwitcher");
    EXPECT_TRUE(FindObject("Cowboy"));
    Get<Button>("ToWoman")->onClick.Invoke();
    EXPECT_FALSE(FindObject("Cowboy"));
    EXPECT_TRUE(FindObject("Crown"));
    EXPECT_FLOAT_EQ(FindObject("Build")->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ(CharacterSelectionController::SelectedCharacterID(), "Woman");
}

}  // namespace
}  // namespace game
