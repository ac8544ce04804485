/*
 * Lets scripts show an ad and wait for it. The show node freezes time and sound for a video or an
 * interstitial, starts the ad through the ads manager, and sleeps until a callback sets its flag.
 * Reset is the one way back to normal play, whether the ad ended, failed or was cut off with its
 * scene. The condition node asks whether a rewarded video can be shown.
 */
#include "game/services/ads/ad_nodes.h"

#include "engine/audio/audio_mixer.h"
#include "engine/tasks/on_exit.h"
#include "engine/text/format.h"
#include "game/services/ads/ads_manager.h"

namespace game {

void InstructionShowInterstitial::Describe(Type<InstructionShowInterstitial>& type) {
    type.Alias("AdBreak");
    type.Title("Show Interstitial or Rewarded Video");
    type.Category("Norvane/Ads/Show Ad Interstitial or RV");
    type.Field("adType", &InstructionShowInterstitial::adType);
    type.Field("placement", &InstructionShowInterstitial::placement).Main();
    type.Field("rewardedVideo", &InstructionShowInterstitial::rewardedVideo);
    type.Field("rewardActions", &InstructionShowInterstitial::rewardActions);
    type.Field("rewardFailedActions", &InstructionShowInterstitial::rewardFailedActions);
    type.Field("triggerEvent", &InstructionShowInterstitial::triggerEvent);
}

Task InstructionShowInterstitial::Run(ScriptArgs args) {
    // A break that goes with its scene must not leave the game frozen and silent.
    const OnExit resume([this] {
        // After a normal run the flag is already set, so play is not resumed and the signal not
        // raised once more.
        if (!ended) Reset();
    });

    // A banner or a missing manager never reaches StopGameplay, yet Reset still restores this
    // volume at the end, so it has to be current.
    _currentVolume = AudioListener::Volume();
    // Must come before Show, which may finish within the call, for instance when no video is
    // ready; clearing the flag afterwards would leave the node waiting forever.
    ended = false;
    Show(args);
    co_await Until([this] { return ended; });
    Reset();
}

void InstructionShowInterstitial::Show(const ScriptArgs& args) {
    const Ref<AdsManager> ads = AdsManager::Instance();
    // The callback runs after Show has returned, so it copies the script's own object out of the
    // arguments. The action list is a member and can be held by reference, as the handler is
    // dropped along with this node.
    const auto resumeWith = [this, self = args.self](const ActionList& actions) {
        return Handler<>(this, [this, self, &actions] {
            // Time and sound come back first, so the actions start in a running game.
            Reset();
            actions.Start(*self);
        });
    };
    // Without a manager the node takes the default branch and ends at once.
    switch (ads ? adType : AdType::Undefined) {
        case AdType::RewardedVideo:
            StopGameplay();
            return ads->ShowRewardedAd(resumeWith(rewardActions), resumeWith(rewardFailedActions),
                                       rewardedVideo);
        case AdType::Interstitial:
            StopGameplay();
            return ads->ShowDisplayAd(EnumName(placement), {this, &InstructionShowInterstitial::Reset});
        case AdType::Banner:
            // A banner does not interrupt play, so the node does not wait for it.
            ended = true;
            return ads->ShowBannerAd({this, [this, self = args.self] { rewardActions.Start(*self); }});
        default: ended = true;
    }
}

void InstructionShowInterstitial::StopGameplay() {
    Time::SetScale(0);
    // Read before silencing, since Reset would otherwise restore zero.
    _currentVolume = AudioListener::Volume();
    AudioListener::SetVolume(0);
}

void InstructionShowInterstitial::Reset() {
    Time::SetScale(1);
    AudioListener::SetVolume(_currentVolume);
    triggerEvent.Raise();
    ended = true;
}

void ConditionRewardVideoAvailability::Describe(Type<ConditionRewardVideoAvailability>& type) {
    type.Alias("VideoAvailable");
    type.Title("RV Availability");
    type.Category("Norvane/Ads/Check Video rewards availability");
    type.Field("compareTo", &ConditionRewardVideoAvailability::compareTo).Main();
}

std::string ConditionRewardVideoAvailability::Title() const {
    return Format("RV availability is {0}", compareTo.Constant());
}

// With a false value to compare to, the condition holds when no video is available.
bool ConditionRewardVideoAvailability::Run(const ScriptArgs& args) {
    return AdsManager::RewardedVideoAvailable() == compareTo.Get(args);
}

}  // namespace game
