#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/singletons/lazy_singleton.h"
#include "game/services/ads/ad_names.h"

namespace game {

/// The settings of one kind of ad, and the request for it that is under way.
struct Ad {
    static void Describe(Type<Ad>& type);

    std::string placementID;
    bool useFrequency = true;
    int adFrequency = 1;
    float delay = 0;

    std::string analyticPlacementID;
    Handler<> success;
    Handler<> closed;
    bool shouldReward = false;
    bool alreadyClosed = false;
};

/// The game's one door to advertising. Callbacks run on the main thread, may be empty, and are dropped
/// when their owner has gone in the meantime.
class AdsManager final : public LazySingleton<AdsManager> {
public:
    /// No interstitial is shown this soon, in real seconds, after a rewarded video or after the start.
    static constexpr float InterstitialShowDelayAfterVideoReward = 40;
    static void Describe(Type<AdsManager>& type);

    static Listeners<bool>& OnVideoAvailableStateChanged() { return shared->videoAvailableStateChanged; }
    static Listeners<>& OnBannerHidden() { return shared->bannerHidden; }
    static Listeners<>& OnAnyAdClosed() { return shared->anyAdClosed; }
    /// From the showing of a rewarded video until its result, so that countdowns can stand still.
    static bool IsShowingVideoAd() { return shared->isShowingVideoAd; }
    static void SetIsShowingVideoAd(bool showing) { shared->isShowingVideoAd = showing; }
    /// Whether the kit has a video ready and the device is online.
    static bool RewardedVideoAvailable();

    /// Exactly one of the two runs: `success` when the reward was earned, else `closedAction`, which
    /// runs within the call when no video is ready.
    void ShowRewardedAd(Handler<> success, Handler<> closedAction, RewardedVideoName analyticPlacementID);
    void ShowRewardedAd(Handler<> success, Handler<> closedAction, std::string_view analyticPlacementID);
    void ShowRewardedAddPondra(Handler<> success, Handler<> closedAction, std::string_view placement);
    /// Shows an interstitial when one is due. `OnClosed` runs once, when play may go on.
    void ShowDisplayAd(std::string_view placementID, Handler<> OnClosed);
    void ShowBannerAd() { ShowBannerAd({}); }
    void ShowBannerAd(const Handler<>& shown);
    void HideBannerAd();

    const Sprite& RewardedVideoIcon() const { return rewardedVideoIcon; }
    void SetRewardedVideoIcon(Sprite icon) { rewardedVideoIcon = std::move(icon); }

    // For an ad network that reports through separate calls, which the publisher's kit does not.
    /// Allows the first interstitial `interstitialInitialDelay` seconds from now.
    void OnSettingsLoaded();
    void SetupAdNetworks(std::string_view appKey, std::string_view advertisingIdentifier);
    void MakeInterstitialCallbackAndCleanup();
    Task ShowBannerAdWhenReady(Handler<> shown);
    Task ShowRewardedAdWhenReady(Handler<> success, Handler<> closedAction, std::string placement);
    void RewardedVideoAdClosedEvent();
    void Reward();

    bool initialized = false;
    Ad displayAd;
    Ad bannerAd;
    Ad rewardedAd;

private:
    struct Shared {
        Listeners<bool> videoAvailableStateChanged;
        Listeners<> bannerHidden;
        Listeners<> anyAdClosed;
        bool isShowingVideoAd = false;
    };

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void PollAvailability();
    Task EndVideoAfterResume();

    static RunLocal<Shared> shared;

    std::string iosGameId;
    std::string AndroidGameId;
    bool testMode = true;
    Sprite rewardedVideoIcon;
    bool autoInitialize = false;
    int interstitialInitialDelay = 20;

    std::string gameId;
    double lastVideoRewardShowTime = 0;
    bool lastInternetState = true;
    std::string _pollKey;
};

}  // namespace game
