#pragma once

#include <mutex>

#include "engine/kit/publisher_kit.h"
#include "engine/scene/scene_object.h"
#include "platform/kit/analytics_log.h"
#include "platform/kit/kit_settings.h"

namespace platform {

/// The publisher's kit without a publisher or a network: its adverts are cards of our own, its analytics
/// go to a file and its remote values come from one. See docs/kit.md.
class LocalKit final : public engine::PublisherKit {
public:
    using Parameters = engine::AnalyticsParameters;

    explicit LocalKit(const std::filesystem::path& dataFolder);

    /// Warns of a `kit.yaml` that is wrong, none of which counts then.
    void SetUp() override;

    std::optional<std::string> RemoteValue(std::string_view key) const override;

    bool IsRewardedVideoReady() const override { return _settings.rewarded; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool earned)> result) override;
    void ShowInterstitial(std::string_view placement, std::function<void()> closed) override;
    void ShowBanner() override;
    void HideBanner() override;
    int BannerHeight() const override;

    void LogEvent(std::string_view name, const Parameters& parameters, engine::AnalyticsOptions) override;
    void MissionStarted(int missionId, const Parameters& parameters) override;
    void MissionComplete(const Parameters& parameters) override { Record("mission", "complete", parameters); }
    void MissionFailed(const Parameters& parameters) override { Record("mission", "failed", parameters); }
    void LogCustomEvent(std::string_view name, const Parameters& parameters) override;

    int ConsentState() const override { return _settings.consent; }
    void ShowPrivacySettings() override { ShowNotice("Privacy"); }
    void RateUs() override { ShowNotice("Thanks"); }
    /// The only pages that the game asks for are the privacy policy and the terms, which the notice covers.
    void OpenUrl(std::string_view) override { ShowNotice("Privacy"); }

    bool IsInternetReachable() const override { return true; }

private:
    bool IsShowingAdvert() const { return _advert && _advert->ActiveSelf(); }
    void ShowNotice(std::string_view name);
    void Record(std::string_view kind, std::string_view name, const Parameters& parameters);

    KitSettings _settings;
    std::string _settingsProblem;  ///< The kit is made before there is a log.
    engine::Ref<engine::SceneObject> _advert;
    engine::Ref<engine::SceneObject> _banner;
    engine::Ref<engine::SceneObject> _notice;
    int _advertsShown = 0;

    std::mutex _analyticsMutex;
    AnalyticsLog _analytics;
};

}  // namespace platform
