#pragma once

#include "engine/tween/tween_animation.h"
#include "game/core/variables/variables.h"
#include "game/ui/windows/window_base_alpha_animated.h"

namespace game {

struct CheckPointReachInfo;
class MoneyPoofPool;
class SliderInAreaChecker;
class SportsUnlockProgress;

namespace events {
/// The payout window has begun to fade in.
inline constexpr std::string_view OnCheckPointWindowOpen = "OnCheckPointWindowOpen";
}  // namespace events

/// The payout window. After each checkpoint it counts up what was achieved and offers the reward: plain,
/// multiplied by the slider, or along with a change of sport. A countdown presses the plain claim by itself.
///
/// A reward is owed from the request to open, and is paid exactly once. If the next checkpoint comes first,
/// or the scene goes, its base amount is paid without ceremony.
class CheckpointReachWindow final : public WindowBaseAlphaAnimated {
public:
    static void Describe(Type<CheckpointReachWindow>& type);

    void Initialize() override;

    bool HasUnclaimedReward() const { return _unclaimedReward.has_value(); }
    // The claims. Each does nothing when there is no reward to claim.
    void SendMoneyAndClose();
    void SendMoneyAndCloseNoMessage();
    void ClaimWithMultiplier();
    void OnEnd(bool close, bool sendPayoutCompleteMessage);

    /// For as long as a video is showing.
    void HoldCountdown(bool hold) { _countdownHeld = hold; }

    void UpdateCountdownText(int secondsLeft);
    void SetDistanceText(float distance);
    void SetPlacesAdvancedText(int number);

    DesignerEvent<> onWindowClosed;

private:
    void OnDestroy() override;
    void Closed() override;

    void Prepare(const CheckPointReachInfo& record);
    void MarkRaceEnded() { _raceEnded = true; }
    void OfferSport(bool lockedSportRemains);
    void EnableVideoClaim(bool videoAvailable);
    void RemoveClaimActions();

    void OpenDelayed();
    Task Present();
    Task CountUp();
    Task CountDown();
    Task CountdownWait(float seconds);

    void Pay(int reward, bool announce);
    void PayUnclaimedReward();
    void GoToNewSport();
    void SwitchSport();
    void LeaveForOtherSport();

    Ref<RichText> distanceTravelledText;
    Ref<RichText> placesAdvancedText;
    bool autoClose = true;
    Ref<TweenAnimation> flagsTweenAnimation;
    Ref<TweenAnimation> distanceTweenAnim;
    Ref<TweenAnimation> placesPassedTweenAnimation;
    Ref<TweenAnimation> buttonForExit;
    Ref<TweenAnimation> walletTweenAnim;
    Ref<TweenAnimation> switchSportButtonTweenAnim;
    Ref<Button> claimButton;        ///< Content binds it to `SendMoneyAndClose`.
    Ref<SceneObject> goNowBacking;  ///< Shown while the claim button leads to a new sport.
    Ref<MoneyPoofPool> moneyImagesPool;
    Ref<RectTransform> milestonesPanel;
    Ref<RichText> timeLeftText;
    float waitTimeUntilDisappear = 0;
    std::string timeUntilDisappearSampleString = "{0} until close";
    std::string sampleMiles = "{0:.00} Miles";
    std::string passedSampleString = "{0} Passed";
    float delayedOpen = 1.5f;
    float speedDistanceDuration = 2;  ///< Miles a second with `useSpeedDistance`, else seconds.
    bool useSpeedDistance = false;
    float speedDurationForPassed = 15;  ///< Places a second with `useSpeedPassed`, else seconds.
    bool useSpeedPassed = true;
    Ref<SportsUnlockProgress> sportsUnlockProgress;
    Ref<RichText> switchSportButtonText;
    Ref<Button> switchSportButton;  ///< The script on its object loads the scene after any change of sport.
    Ref<SliderInAreaChecker> slider;
    bool shouldUpdateText = false;
    FloatReference weHaveUnlockableSportPositionY = 500;
    FloatReference nothingUnlockedPositionEnY = 500;

    float _checkpointDistanceInMiles = 0;
    int _opponentsPassed = 0;
    int _baseReward = 0;
    std::optional<int> _unclaimedReward;
    bool _raceEnded = false;
    bool _mayChangeSport = false;
    bool _offersSwitch = false;
    bool _countdownHeld = false;
    bool _paying = false;
    bool _announcePayout = false;
    TaskHandle _presentation;
    Tween _countUp[2];
};

}  // namespace game
