// The script nodes through which scenes show ads.
#pragma once

#include "engine/script/script.h"
#include "game/game.h"
#include "game/services/ads/ad_names.h"

namespace game {

/// Show Interstitial or Rewarded Video: an ad break that holds play and sound until the ad is over. With
/// either of those its signal is raised twice, when the ad ends and when the node does.
class InstructionShowInterstitial final : public Instruction {
public:
    static void Describe(Type<InstructionShowInterstitial>& type);

    Task Run(ScriptArgs args) override;

    void StopGameplay();
    /// Play goes on at time scale 1, whatever it was before.
    void Reset();

private:
    void Show(const ScriptArgs& args);

    AdType adType = AdType::Interstitial;
    AdPlacement placement = AdPlacement::merge;
    RewardedVideoName rewardedVideo = RewardedVideoName::Skip_Level;
    /// Run when a video has earned its reward, or the banner is shown.
    ActionList rewardActions;
    ActionList rewardFailedActions;
    Signal triggerEvent;

    bool ended = false;
    float _currentVolume = 1;
};

/// Compares video rewards availability against value.
class ConditionRewardVideoAvailability final : public Condition {
public:
    static void Describe(Type<ConditionRewardVideoAvailability>& type);

    std::string Title() const override;
    bool Run(const ScriptArgs& args) override;

private:
    BoolSource compareTo = true;
};

}  // namespace game
