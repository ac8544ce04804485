#pragma once

#include "game/meta/tracks/track_data.h"
#include "game/ui/windows/window_base_animated.h"

namespace engine {
class Camera;
}

namespace game {

class LegsSelector;

/// The window of the track pop-up.
class SagaMapPopUp final : public WindowBaseAnimated {
public:
    static void Describe(Type<SagaMapPopUp>& type);

    DesignerEvent<> onWindowOpened;

private:
    void OpenEnded() override;
};

/// The content of the track pop-up: what the track that was chosen on the map looks like, asks for and
/// pays, and the button that starts its race.
class SagaMapPopupUI final : public Component {
public:
    static void Describe(Type<SagaMapPopupUI>& type);

    void UpdateInfo(const TrackData& track);
    /// Puts the leg view on `legsSpawnPoint`, in place of what stood there.
    void AddLegs(Ref<LegsSelector> legs);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowReward(const TrackData& track) const;
    void ShowSkulls(const TrackData& track) const;
    void ShowSuggestedLeg(const TrackData& track) const;

    Ref<Image> currentMedalImage;
    Ref<RichText> titleText;
    Ref<Image> racePreviewImage;
    Ref<RichText> rewardText;
    Ref<Image> rewardIcon;
    Ref<RichText> cupsRewardText;
    Ref<RichText> locationText;
    Ref<RichText> suggestedLegLevelText;
    Ref<Image> suggestedLegLevelImage;  ///< Shows what `cameraCaptureLeg` sees.
    Ref<Camera> cameraCaptureLeg;
    Ref<Button> raceButton;
    Ref<RectTransform> popupPanel;
    Ref<SceneObject> bossSkullsPanel;
    std::vector<Ref<Image>> bossSkulls;
    Ref<Transform> legsSpawnPoint;
    Ref<SceneObject> checkmarkSuggestedLeg;
    Ref<SceneObject> warningSuggestedLeg;
    Ref<SceneObject> warningMessageSuggestedLeg;

    Ref<LegsSelector> _legsSelector;
};

}  // namespace game
