#pragma once

#include "engine/canvas/widgets.h"
#include "engine/tween/tween_animation.h"
#include "game/race/data/race_data_so.h"
#include "game/ui/windows/window_base_alpha_animated.h"

namespace game {

class MoneyPoofPool;
class SliderInAreaChecker;

/// Presents the results of a race, and pays its reward exactly once: multiplied by the slider's claim, plain
/// by the continue button, and plain too when the scene or the game ends with it unclaimed.
class RaceRewardWindow final : public WindowBaseAlphaAnimated {
public:
    static void Describe(Type<RaceRewardWindow>& type);

    void Initialize() override;
    void OnRaceInfoReceived(const RaceDataSO::RaceResults& results);
    void SendMoneyAndClose();
    void MultiplierMoney();

    DesignerEvent<> onWindowClosed;

private:
    void OnDestroy() override;
    void Closed() override;

    void OnVideoAvailableStateChanged(bool available);
    Task DelayedOpen();
    Task Present();
    void OnEnd();

    Ref<SliderInAreaChecker> multiplierSlider;
    Ref<RichText> positionText;
    Ref<RichText> pointsText;
    Ref<RichText> leagueText;
    Ref<Image> leagueSprite;
    bool autoClose = true;
    Ref<TweenAnimation> titleTweenAnimation;
    Ref<TweenAnimation> positionTweenAnimation;
    Ref<TweenAnimation> pointsTweenAnimation;
    Ref<TweenAnimation> moneyTweenAnim;
    Ref<TweenAnimation> buttonForExit;
    Ref<TweenAnimation> walletTweenAnim;
    /// Real seconds until it continues by itself. They stand still during a video.
    float waitTimeUntilDisappear = 0;
    Ref<RectTransform> positionPanel;
    float delayedOpen = 1.5f;
    Ref<Button> continueButton;
    /// Cups a second with `useSpeedPassed`, else seconds.
    float animationDurationForPoints = 15;
    bool useSpeedPassed = true;
    Ref<MoneyPoofPool> gemsImagesPool;
    Ref<MoneyPoofPool> moneyImagesPool;
    Ref<Image> medalImage;
    Ref<SceneObject> bossDefeatedObject;
    Ref<SceneObject> youLostObject;
    Ref<SceneObject> finishedObject;
    Ref<Image> monetaryRewardTypeImage;
    /// The same icon beside the multiplied reward on the slider's claim button, where there is one.
    Ref<Image> claimRewardTypeImage;
    Ref<RichText> baseRewardText;

    int _cupPoints = 0;
    /// Set while a reward waits to be claimed.
    Ref<MoneyPoofPool> _currentMoneyPoofPool;
    TaskHandle _presentation;
};

}  // namespace game
