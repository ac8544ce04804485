#pragma once

#include <thread>

#include "engine/kit/publisher_kit.h"

namespace engine {

/// A kit whose ads last until the test ends them.
class FakeKit final : public PublisherKit {
public:
    bool IsRewardedVideoReady() const override { return hasVideo; }
    bool IsInternetReachable() const override { return true; }
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> result) override {
        shown.emplace_back(placement);
        _videoResult = std::move(result);
    }
    void ShowInterstitial(std::string_view placement, std::function<void()> closed) override {
        shown.emplace_back(placement);
        closeInterstitial = std::move(closed);
    }
    void OpenUrl(std::string_view address) override { shown.emplace_back(address); }
    void ShowBanner() override { ++bannersShown; }

    /// Answers from another thread, which runs beside the game until the result is let go of.
    std::jthread EndVideo(bool earned) { return std::jthread(std::exchange(_videoResult, {}), earned); }

    bool hasVideo = true;
    int bannersShown = 0;
    std::vector<std::string> shown;
    std::function<void()> closeInterstitial;

private:
    std::function<void(bool)> _videoResult;
};

}  // namespace engine
