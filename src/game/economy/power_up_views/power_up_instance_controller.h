#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The view of a clickable offer: what it is, how long it stays, and whether it costs a video.
class PowerUpInstanceController final : public Component {
public:
    static void Describe(Type<PowerUpInstanceController>& type);

    /// 1 while the whole time is left.
    void SetImageFillAmount(float fillAmount) { image->SetFillAmount(fillAmount); }
    void SetItem(SceneObject& item);
    void SetIsFree(bool rvAvailable);
    /// Shows the hand in place of the video's badge.
    void SetTutorialActive(bool active);
    void SetText(std::string_view reward);

private:
    void OnCreate() override;

    Ref<Transform> spawnPoint;
    Ref<Image> image;
    Ref<SceneObject> rvImageGO;
    Ref<SceneObject> tutorialHand;
    Ref<RichText> rewardText;
};

}  // namespace game
