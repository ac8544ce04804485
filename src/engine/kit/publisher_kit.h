#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/events/listeners.h"
#include "engine/kit/analytics_parameters.h"

namespace engine {

/// Where an analytics event goes, and how. The numbers are the publisher's.
struct AnalyticsOptions {
    int targets = 0;
    bool timed = false;
    bool internal = false;
};

struct AdvertisingId {
    std::string id;
    std::string error;  ///< Empty when there is an id.
};

/// What the publisher supplies: ads, analytics, remote values and consent. Calls, events and callbacks
/// are on the main thread unless they say otherwise.
///
/// As it stands this class is the kit with nothing to offer, which answers every request with a no. A
/// real kit, or a test's, overrides what it has.
class PublisherKit {
public:
    virtual ~PublisherKit() = default;

    /// `remoteValuesReady` follows in the next frame.
    virtual void SetUp();

    Listeners<> remoteValuesReady;
    virtual std::optional<std::string> RemoteValue(std::string_view /*key*/) const { return std::nullopt; }
    // The fallback serves for a value that is missing or of another type.
    int RemoteInt(std::string_view key, int fallback) const;
    float RemoteFloat(std::string_view key, float fallback) const;
    bool RemoteBool(std::string_view key, bool fallback) const;
    std::string RemoteString(std::string_view key, std::string fallback) const;

    Listeners<bool> rewardedVideoReadyChanged;
    virtual bool IsRewardedVideoReady() const { return false; }
    /// `result` hears once whether the reward was earned, possibly on another thread. The main thread
    /// waits meanwhile, so `result` may read the runtime's clock, but should hand its work over.
    virtual void ShowRewardedVideo(std::string_view /*placement*/, std::function<void(bool earned)> result) {
        result(false);
    }
    /// `closed`, which may be empty, runs once when play may go on: within the call if there is no ad.
    virtual void ShowInterstitial(std::string_view /*placement*/, std::function<void()> closed) {
        if (closed) closed();
    }

    Listeners<int> bannerStatusChanged;  ///< With the new height.
    Listeners<> bannerModalViewShown;
    Listeners<> bannerModalViewClosed;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    /// In pixels at the bottom of the screen; 0 without a banner.
    virtual int BannerHeight() const { return 0; }

    virtual void LogEvent(std::string_view /*name*/, const AnalyticsParameters&, AnalyticsOptions) {}
    virtual void MissionStarted(int /*missionId*/, const AnalyticsParameters&) {}
    virtual void MissionComplete(const AnalyticsParameters&) {}
    virtual void MissionFailed(const AnalyticsParameters&) {}
    /// The game's own channel, apart from the publisher's. Any thread may call it, given the kit: `Kit()`
    /// itself is for the main thread.
    virtual void LogCustomEvent(std::string_view /*name*/, const AnalyticsParameters&) {}

    /// 0 when consent was never asked for; 1 or 2 when the player has privacy settings to review.
    virtual int ConsentState() const { return 0; }
    virtual void ShowPrivacySettings() {}
    virtual void RateUs() {}
    virtual void OpenUrl(std::string_view /*address*/) {}

    virtual bool IsInternetReachable() const { return false; }
    /// The answer comes in the next frame.
    virtual void RequestAdvertisingId(Handler<AdvertisingId> answer);
    virtual std::string DeviceId() const { return "local"; }
};

/// The kit of the current runtime, or the one with nothing to offer.
PublisherKit& Kit();

}  // namespace engine
