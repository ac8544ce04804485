/*
 * Answers the game's publisher calls locally: settings read at construction decide which adverts
 * exist, cards stand in for them, and events go to a log file. `_advert`, `_banner` and `_notice`
 * remember the open cards, so that a second request does not stack another on top. The analytics
 * methods all end in Record, which takes a lock around the log.
 */
#include "platform/kit/local_kit.h"

#include <future>

#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/runtime/log.h"
#include "platform/kit/kit_cards.h"

namespace platform {

using namespace engine;

LocalKit::LocalKit(const std::filesystem::path& dataFolder) : _analytics(dataFolder / "analytics.jsonl") {
    try {
        _settings = KitSettings::Read(dataFolder / "kit.yaml");
    } catch (const std::exception& error) {
        // Read throws before the assignment happens, so `_settings` keeps its defaults and never
        // holds half a file.
        _settingsProblem = error.what();
    }
}

void LocalKit::SetUp() {
    if (!_settingsProblem.empty()) Log::Warning("The kit's settings are ignored: " + _settingsProblem);
    PublisherKit::SetUp();
}

std::optional<std::string> LocalKit::RemoteValue(std::string_view key) const {
    const auto found = _settings.remote.find(key);
    return found == _settings.remote.end() ? std::nullopt : std::optional(found->second);
}

void LocalKit::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> result) {
    // A refusal calls `result` before this method returns, unlike a played advert, which answers
    // seconds later.
    if (!_settings.rewarded || IsShowingAdvert()) return result(false);
    // The placement is copied into the callback, since the caller's view may be gone when the
    // advert ends. The counter is shared with the interstitials, so both kinds step through the
    // same adverts.
    _advert =
        PlayAdvert(_advertsShown++, true, [this, placement = std::string(placement), result](bool seen) {
            Record("ad", "rewarded", {{"placement", placement}, {"earned", seen}});
            // From another thread, as a real kit answers; waiting for it keeps the answer in a known frame.
            std::async(std::launch::async, result, seen).get();
        });
}

void LocalKit::ShowInterstitial(std::string_view placement, std::function<void()> closed) {
    if (!_settings.interstitial || IsShowingAdvert())
        return PublisherKit::ShowInterstitial(placement, closed);
    Record("ad", "interstitial", {{"placement", std::string(placement)}});
    _advert = PlayAdvert(_advertsShown++, false, [closed](bool) {
        if (closed) closed();
    });
}

void LocalKit::ShowBanner() {
    // A repeated call leaves the open banner alone and sends listeners nothing.
    if (!_settings.banner || _banner) return;
    _banner = OpenCard("Banner");
    bannerStatusChanged.Invoke(BannerHeight());
}

void LocalKit::HideBanner() {
    if (!_banner) return;
    // The member is emptied before listeners are told, so BannerHeight already gives 0 if they
    // ask.
    std::exchange(_banner, {})->Destroy();
    bannerStatusChanged.Invoke(0);
}

int LocalKit::BannerHeight() const {
    // The first child's height is scaled and rounded: 50 units at a scale of 1.5 give 75.
    return _banner ? RoundToInt(_banner->Child(0).GetComponent<RectTransform>()->Size().y * Screen::Scale())
                   : 0;
}

void LocalKit::LogEvent(std::string_view name, const Parameters& parameters, AnalyticsOptions) {
    Record("event", name, parameters);
}

void LocalKit::MissionStarted(int missionId, const Parameters& parameters) {
    Parameters withId{{"missionId", missionId}};
    withId.insert(withId.end(), parameters.begin(), parameters.end());
    Record("mission", "started", withId);
}

void LocalKit::LogCustomEvent(std::string_view name, const Parameters& parameters) {
    Record("custom", name, parameters);
}

void LocalKit::ShowNotice(std::string_view name) {
    // While a notice is held, a further request is dropped, whatever its name.
    if (!_notice) _notice = OpenCard(name);
}

void LocalKit::Record(std::string_view kind, std::string_view name, const Parameters& parameters) {
    // The machine's clock, since the runtime's is not for other threads. The game never reads this back.
    const std::scoped_lock lock(_analyticsMutex);
    _analytics.Write(std::time(nullptr), kind, name, parameters);
}

}  // namespace platform
