#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

class ActivateOnce;

/// The run's league button and its pop-up, which offers the current race. The button appears when the
/// worn leg is good enough for racing, and that first time the pop-up opens by itself.
class LeaguesUIUpdater final : public Component {
public:
    static void Describe(Type<LeaguesUIUpdater>& type);

    void UpdateInfo();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnLegLevelChanged(int legLevel);
    Task OfferArrow();
    Task FirstOpening();

    // The button.
    Ref<Image> buttonImage;
    Ref<ActivateOnce> arrowTutorialForOpenPopupButton;
    Ref<Image> buttonMedalImage;
    Ref<RichText> buttonLeagueNameText;
    Ref<RichText> buttonBeatRaceText;
    Ref<SceneObject> newRaceAvailableIcon;

    // The pop-up.
    Ref<Image> currentMedalImage;
    Ref<RichText> titleText;
    Ref<Image> racePreviewImage;
    Ref<RichText> rewardText;
    Ref<Image> rewardIcon;
    Ref<RichText> locationText;
    Ref<RichText> suggestedLegLevelText;  ///< Its parent is shown and hidden with it.
    Ref<Button> raceButton;
    Ref<RectTransform> popupPanel;  ///< The pop-up is open while its parent is active.

    std::string sportID;  ///< The sport that has the button.
    std::string shownFirstTime = "raceButtonShowForTheFirstTime";

    Ref<Button> _openPopupButton;
    Ref<SceneObject> popupParent;
};

}  // namespace game
