/*
 * Dresses a power-up's view with its item, reward text and either the tutorial hand or the
 * rewarded video image. The hand has priority: while it is up, changes in video availability don't
 * reach the image.
 */
#include "game/economy/power_up_views/power_up_instance_controller.h"

#include "game/core/widgets/widget_extensions.h"
#include "game/services/ads/ads_manager.h"

namespace game {

void PowerUpInstanceController::Describe(Type<PowerUpInstanceController>& type) {
    type.Field("spawnPoint", &PowerUpInstanceController::spawnPoint).Required();
    type.Field("image", &PowerUpInstanceController::image).Required();
    type.Field("rvImageGO", &PowerUpInstanceController::rvImageGO).Required();
    type.Field("tutorialHand", &PowerUpInstanceController::tutorialHand).Required();
    type.Field("rewardText", &PowerUpInstanceController::rewardText);
}

void PowerUpInstanceController::OnCreate() {
    AdsManager::OnVideoAvailableStateChanged().Add({this, &PowerUpInstanceController::SetIsFree});
}

void PowerUpInstanceController::SetItem(SceneObject& item) {
    Transform& transform = item.GetTransform();
    // The local values are reset after parenting, so the item takes its place, rotation and scale
    // from the spawn point and loses its own.
    transform.SetParent(spawnPoint, false);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(Vec3(1));
}

void PowerUpInstanceController::SetIsFree(bool rvAvailable) {
    if (!tutorialHand->ActiveSelf()) rvImageGO->SetActive(rvAvailable);
}

void PowerUpInstanceController::SetTutorialActive(bool active) {
    tutorialHand->SetActive(active);
    // Asks for the availability afresh, because `SetIsFree` ignored any change that came while the
    // hand was showing.
    rvImageGO->SetActive(!active && AdsManager::RewardedVideoAvailable());
}

void PowerUpInstanceController::SetText(std::string_view reward) {
    Extensions::TrySetText(rewardText, reward);
}

}  // namespace game
