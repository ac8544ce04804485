/*
 * Checks how ad requests end, with a fake kit standing in for the device so that a test decides
 * when a video is ready and how it finishes. Requests go through the ads manager, an event-driven
 * ad break or an upgrade, and their callbacks append words to one shared list whose order is then
 * compared. The kit's answer takes effect on a later step, so tests end the video first and step
 * the game before looking.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/script/signal.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/services/ads/ads_manager.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Ads : public GameTest {
protected:
    Ads() { setup.devices.kit = &kit; }
    // The kit and the listener are members of this class and are destroyed before the base, so the
    // runtime that uses them has to go first.
    ~Ads() override { runtime.reset(); }

    Handler<> Note(const char* what, Object* owner) {
        return {owner, [this, what] { heard.emplace_back(what); }};
    }
    Handler<> Note(const char* what) { return Note(what, &listener); }

    FakeKit kit;
    Object listener;
    std::vector<std::string> heard;
};

TEST_F(Ads, AVideoAnswersOnceFromItsThreadAndHoldsInterstitialsOff) {
    AdsManager& ads = *AdsManager::Instance();
    ads.ShowDisplayAd("early", Note("too early"));
    // The first interstitial was refused, yet its callback still ran; after this wait one is
    // really shown, which is why only "due" reaches kit.shown.
    Play(41);
    ads.ShowDisplayAd("due", Note("watched"));
    kit.closeInterstitial();

    ads.ShowRewardedAd(Note("earned"), Note("closed"), RewardedVideoName::Free_Money);
    EXPECT_TRUE(AdsManager::IsShowingVideoAd());
    {
        // The jthread joins at the closing brace, so the game steps while the answer may arrive
        // from another thread, and the step after the block is certain to follow it.
        const std::jthread answering = kit.EndVideo(true);
        Step(20);
    }
    Step();
    EXPECT_FALSE(AdsManager::IsShowingVideoAd());
    ads.ShowDisplayAd("soon after", Note("too soon"));
    kit.hasVideo = false;
    ads.ShowRewardedAd(Note("earned"), Note("none ready"), "outfit");
    EXPECT_THAT(heard, ElementsAre("too early", "watched", "earned", "too soon", "none ready"));
    EXPECT_THAT(kit.shown, ElementsAre("due", "Free_Money"));
}

TEST_F(Ads, AResultForAnAskerWhoHasGoneIsDropped) {
    const Ref<SceneObject> asker = SceneObject::Create("Asker");
    AdsManager::Instance()->ShowRewardedAd(Note("earned", asker.Get()), {}, "Test");
    asker->Destroy();
    Step();
    kit.EndVideo(true);
    Step();

    // This listener belongs to the fixture and outlives the restart, so here it is the restart
    // that must drop the pending result, not a lost owner.
    AdsManager::Instance()->ShowRewardedAd(Note("earned"), {}, "Test");
    Restart();
    kit.EndVideo(true);
    Step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(Ads, AChangeOfAvailabilityIsAnnouncedOnce) {
    std::vector<bool> announced;
    AdsManager::OnVideoAvailableStateChanged().Add(
        {&listener, [&](bool available) { announced.push_back(available); }});
    kit.hasVideo = false;
    Play(0.5f);
    EXPECT_THAT(announced, ElementsAre(false));
}

TEST_F(Ads, ABreakHoldsPlayAndSoundUntilItEndsOrItsSceneDoes) {
    const auto script = Build(R"(
name: Script
components:
  - Trigger:
      on: {OnEvent: Break}
      if: VideoAvailable
      do: {AdBreak: {adType: RewardedVideo, triggerEvent: Over, rewardActions: {Raise: Won}, rewardFailedActions: {Raise: Lost}}})");
    const int &won = CountRaises("Won"), &lost = CountRaises("Lost");
    Signal("Over").AddListener({&listener, [this] { heard.emplace_back("over"); }});
    Step();
    // Half volume tells a restored setting from one merely reset to full.
    AudioListener::SetVolume(0.5f);
    const auto playAndSound = [] { return std::pair(Time::Scale(), AudioListener::Volume()); };

    EventManager::Instance()->RaiseEvent("Break");
    Play(1);
    EXPECT_EQ(playAndSound(), std::pair(0.0f, 0.0f));
    kit.EndVideo(false);
    Step(2);
    EXPECT_EQ(playAndSound(), std::pair(1.0f, 0.5f));
    EXPECT_EQ(std::pair(won, lost), std::pair(0, 1));
    EXPECT_THAT(heard, ElementsAre("over", "over"));

    EventManager::Instance()->RaiseEvent("Break");
    // The second break has no video result at all; destroying its script alone must bring back
    // time scale 1 and volume 0.5.
    script->Destroy();
    Step();
    EXPECT_EQ(playAndSound(), std::pair(1.0f, 0.5f));
}

TEST_F(Ads, OnlyAnEarnedVideoRaisesAnUpgrade) {
    IdleUpgradesData& upgrades = *IdleUpgradesData::Instance();
    const auto ask = [&] {
        upgrades.TryIncreaseLevelByRV(Note("earned"), Note("closed"), RewardedVideoName::bagCapacityUpgrade,
                                      "GymBagUpgrade");
    };
    for (const bool earned : {false, true}) {
        ask();
        kit.EndVideo(earned);
        Step();
    }
    kit.hasVideo = false;
    ask();
    // The third request found no video and adds neither word, so the list holds just the two
    // results from the loop.
    EXPECT_THAT(heard, ElementsAre("closed", "earned"));
    EXPECT_EQ(upgrades.GetDisplayLevel("GymBagUpgrade"), 2);
}

}  // namespace
}  // namespace game
