#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/events/event_listeners.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// The gym's screen, and the tutorial of the first visit: tap to speed up, empty the bag, and buy the
/// earnings upgrade.
class GymGameplayWindow final : public WindowBase {
public:
    static void Describe(Type<GymGameplayWindow>& type);

    void Open() override;
    void Close() override;

    void UpdateLevelText();
    void OnBagOrEarningUpgrade();
    void SetEnviromentImage(const Sprite& sprite) { enviromentImage->SetSprite(sprite); }
    void UpdateGemsCount(int gems);

    DesignerEvent<> onOpen;
    Ref<FloatEventListener> sliderEventListener;
    int GemsInBag = 0;

private:
    void OnStart() override;
    void OnDestroy() override;

    void StopListening();
    Task RunTutorial();
    void PointAtBagWhenWorthIt();
    void HideTapAndBagHints();
    void OnGemGenerated();
    void OnBagPressed();
    void OnPurchasedEarningsUpgrade();

    Ref<Image> enviromentImage;
    Ref<Slider> levelSlider;
    Ref<RichText> levelText;
    float tutorialDelay = 3;
    int gemsOnBagToShowHand = 3;  ///< In payouts, over all visits.
    Ref<Button> tapToSpeedUpButton;
    Ref<Button> upgradeEarningsButton;
    Ref<SceneObject> bagHandImage;
    Ref<SceneObject> upgradeHandImage;
};

}  // namespace game
