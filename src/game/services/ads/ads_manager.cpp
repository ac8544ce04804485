/*
 * Passes requests for ads to the publisher's kit and brings the answers back to the game. A
 * rewarded video's result crosses from the kit's thread through the dispatcher's queue, and its
 * time then holds back interstitials. Availability is polled, and listeners hear only of changes.
 * The last group of methods serves a network with separate events: it stores handlers in the ad's
 * record and moves them out when they are due.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/kit/publisher_kit.h"
#include "game/core/reflection/value_name.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/services/ads/main_thread_dispatcher.h"

namespace game {
namespace {

constexpr float PollInterval = 0.1f;

}  // namespace

RunLocal<AdsManager::Shared> AdsManager::shared;

void Ad::Describe(Type<Ad>& type) {
    type.Field("placementID", &Ad::placementID);
    type.Field("useFrequency", &Ad::useFrequency);
    type.Field("adFrequency", &Ad::adFrequency);
    type.Field("delay", &Ad::delay);
}

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Field("iosGameId", &AdsManager::iosGameId);
    type.Field("AndroidGameId", &AdsManager::AndroidGameId);
    type.Field("testMode", &AdsManager::testMode);
    type.Field("RewardedVideoIcon", &AdsManager::rewardedVideoIcon);
    type.Field("autoInitialize", &AdsManager::autoInitialize);
    type.Field("interstitialInitialDelay", &AdsManager::interstitialInitialDelay);
    type.Field("displayAd", &AdsManager::displayAd);
    type.Field("bannerAd", &AdsManager::bannerAd);
    type.Field("rewardedAd", &AdsManager::rewardedAd);
    type.Method("ShowBannerAd", static_cast<void (AdsManager::*)()>(&AdsManager::ShowBannerAd));
    type.Method("HideBannerAd", &AdsManager::HideBannerAd);
}

void AdsManager::OnCreate() {
    // Taken before polling starts, so that the first poll reports only a real change.
    lastInternetState = RewardedVideoAvailable();
    // A copy is kept so that OnDestroy cancels under the very key used here, even if the object is
    // renamed.
    _pollKey = GetObject().Name();
    ActionScheduler::Instance()->LoadRepeatingAction(
        _pollKey, [this] { PollAvailability(); }, PollInterval);
    // Those who listen by now hear from the kit directly too.
    Kit().rewardedVideoReadyChanged.Add(
        {this, [early = OnVideoAvailableStateChanged()](bool ready) { early.Invoke(ready); }});

    if (!autoInitialize) return;
    gameId = AndroidGameId;
    Kit().RequestAdvertisingId({this, [this](const AdvertisingId& answer) {
                                    // When the advertising id cannot be had, the device's id
                                    // stands in for it.
                                    SetupAdNetworks(gameId,
                                                    answer.error.empty() ? answer.id : Kit().DeviceId());
                                }});
}

void AdsManager::OnDestroy() {
    // The repeated action holds a bare pointer to this object, so it must not outlive it. The
    // scheduler itself may be gone by now.
    if (const auto scheduler = ActionScheduler::Instance()) scheduler->CancelRepeatingAction(_pollKey);
}

void AdsManager::OnPause(bool paused) {
    // Clears the showing flag after any return to the game, so that countdowns held by it go on
    // even if a video's result does not come.
    if (!paused) EndVideoAfterResume().Start();
}

Task AdsManager::EndVideoAfterResume() {
    co_await Seconds(1);
    SetIsShowingVideoAd(false);
}

bool AdsManager::RewardedVideoAvailable() {
    return Kit().IsRewardedVideoReady() && Kit().IsInternetReachable();
}

void AdsManager::PollAvailability() {
    const bool available = RewardedVideoAvailable();
    // Stores the new state and compares the old one in a single step, so listeners are called once
    // per change and not at every poll.
    if (std::exchange(lastInternetState, available) != available)
        OnVideoAvailableStateChanged().Invoke(available);
}

void AdsManager::ShowRewardedAd(Handler<> success, Handler<> closedAction,
                                RewardedVideoName analyticPlacementID) {
    ShowRewardedAd(std::move(success), std::move(closedAction), ValueName(analyticPlacementID));
}

void AdsManager::ShowRewardedAd(Handler<> success, Handler<> closedAction,
                                std::string_view analyticPlacementID) {
    ShowRewardedAddPondra(std::move(success), std::move(closedAction), analyticPlacementID);
}

void AdsManager::ShowRewardedAddPondra(Handler<> success, Handler<> closedAction,
                                       std::string_view placement) {
    // Returns before the showing flag or the time of the last video is touched, so a refused
    // request leaves no trace.
    if (!Kit().IsRewardedVideoReady()) return closedAction();
    // Holds a checked reference, since the manager may go while the video plays. The showing flag
    // is shared for the run and is cleared either way.
    const auto deliver = [self = Ref(this), success, closedAction](bool earned) {
        // Counted from the result, earned or not, so the pause before an interstitial begins when
        // the video ends.
        if (self) self->lastVideoRewardShowTime = Time::RealNow();
        SetIsShowingVideoAd(false);
        (earned ? success : closedAction)();
    };
    // The kit's thread touches nothing but the queue.
    const std::shared_ptr<MainThreadDispatcher::Queue> queue = MainThreadDispatcher::Instance()->GetQueue();
    // Raised only once the queue is in hand: a missing dispatcher throws above, and would
    // otherwise leave the flag set.
    SetIsShowingVideoAd(true);
    Kit().ShowRewardedVideo(
        placement, [queue, deliver](bool earned) { queue->Enqueue([deliver, earned] { deliver(earned); }); });
}

void AdsManager::ShowDisplayAd(std::string_view placementID, Handler<> OnClosed) {
    // Too soon after a video, the closing handler runs within the call, so the caller resumes play
    // just as after an ad.
    if (Time::RealNow() - lastVideoRewardShowTime < InterstitialShowDelayAfterVideoReward) return OnClosed();
    Kit().ShowInterstitial(placementID, std::move(OnClosed));
}

void AdsManager::ShowBannerAd(const Handler<>& shown) {
    Kit().ShowBanner();
    // Runs straight after the request, without waiting for the kit to report a banner.
    shown();
}

void AdsManager::HideBannerAd() {
    Kit().HideBanner();
    OnBannerHidden().Invoke();
}

void AdsManager::OnSettingsLoaded() {
    // Sets the last video back in time to leave just the initial delay: at 100 seconds, with 40
    // and 20, it becomes 80, so interstitials are allowed from 120.
    lastVideoRewardShowTime =
        Time::RealNow() - InterstitialShowDelayAfterVideoReward + interstitialInitialDelay;
}

void AdsManager::SetupAdNetworks(std::string_view, std::string_view) {
    initialized = true;
}

void AdsManager::MakeInterstitialCallbackAndCleanup() {
    // The handler is moved out before it runs, so a second call finds an empty one and does
    // nothing.
    std::exchange(displayAd.success, {})();
}

Task AdsManager::ShowBannerAdWhenReady(Handler<> shown) {
    Kit().ShowBanner();
    co_await Seconds(bannerAd.delay);
    shown();
}

Task AdsManager::ShowRewardedAdWhenReady(Handler<> success, Handler<> closedAction, std::string placement) {
    // Offline, the request is closed at once and the stored handlers of an earlier one stay as
    // they were.
    if (!Kit().IsInternetReachable()) co_return closedAction();
    // The handlers wait in the ad's record for Reward and RewardedVideoAdClosedEvent; a new
    // request replaces them.
    rewardedAd.success = std::move(success);
    rewardedAd.closed = std::move(closedAction);
    rewardedAd.analyticPlacementID = std::move(placement);
    co_await Seconds(rewardedAd.delay);
}

void AdsManager::RewardedVideoAdClosedEvent() {
    lastVideoRewardShowTime = Time::RealNow();
    if (rewardedAd.shouldReward) {
        Reward();
    } else {
        rewardedAd.alreadyClosed = true;
    }
    // Queued after any reward, so the reward's handler runs first, then this one, then the general
    // listeners. Moving it out keeps a repeated close event from running it again.
    MainThreadDispatcher::Instance()->Enqueue(std::exchange(rewardedAd.closed, {}));
    MainThreadDispatcher::Instance()->Enqueue([] { OnAnyAdClosed().Invoke(); });
}

void AdsManager::Reward() {
    MainThreadDispatcher::Instance()->Enqueue(std::exchange(rewardedAd.success, {}));
    // Cleared so that the next video has to earn its own reward.
    rewardedAd.shouldReward = false;
}

}  // namespace game
