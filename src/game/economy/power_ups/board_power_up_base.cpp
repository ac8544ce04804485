/*
 * Handles what the offers of all kinds have in common: clearing the state, borrowing a view from
 * the pool, filling it and hiding it again. One object serves offer after offer, so `PrepareOffer`
 * has to run before each of them. A gift in a cell has no view, which is why the later steps
 * accept an empty `_powerUpInstance`.
 */
#include "game/economy/power_ups/board_power_up_base.h"

#include "game/core/pools/object_pooler.h"
#include "game/economy/power_up_views/power_up_instance_controller.h"
#include "game/economy/power_ups/power_ups_data.h"

namespace game {

void BoardPowerUpBase::Describe(Type<BoardPowerUpBase>& type) {
    type.Field("Template", &BoardPowerUpBase::Template).Required();
    type.Field("SpawnEventName", &BoardPowerUpBase::SpawnEventName);
    type.Field("UsageScene", &BoardPowerUpBase::UsageScene);
}

void BoardPowerUpBase::Activate(Ref<BoardCell>) {
    PowerUpsData::Instance()->SetOnBoardingDone(true);
}

void BoardPowerUpBase::PrepareOffer() {
    IsFinished = false;
    Active = false;
    // `DeactivateInstance` hides the view but keeps the reference. Dropping it here stops a gift
    // offer from acting on the view of an earlier clickable one.
    _powerUpInstance = nullptr;
}

void BoardPowerUpBase::InstantiateClickablePowerUp(Ref<Transform> spawnPoint) {
    _powerUpInstance =
        ObjectPooler::Instance()->GetPooledObject<PowerUpInstanceController>(PoolName(), spawnPoint, false);
    // The view comes from a pool and may still carry the scale, fill and hand of its last use, so
    // these are set anew before the kind adds its own item.
    ConfigurePowerUpInstance();
    InstantiateItem();
}

void BoardPowerUpBase::ConfigurePowerUpInstance() {
    _powerUpInstance->GetTransform().SetLocalScale(Vec3(1));
    _powerUpInstance->GetObject().SetActive(true);
    _powerUpInstance->SetImageFillAmount(1);
    _powerUpInstance->SetTutorialActive(!PowerUpsData::Instance()->OnBoardingDone());
}

void BoardPowerUpBase::DeactivateInstance() {
    if (!_powerUpInstance) return;
    _powerUpInstance->GetObject().SetActive(false);
    // Reached only when there was a view, which matches `InstantiateItem`, so a gift offer calls
    // neither of the two.
    DisableItem();
}

void BoardPowerUpBase::UpdateRemainingTimePercent(float percent) {
    if (_powerUpInstance) _powerUpInstance->SetImageFillAmount(percent);
}

Ref<Transform> BoardPowerUpBase::PowerUpInstanceTransform() const {
    return _powerUpInstance ? &_powerUpInstance->GetTransform() : nullptr;
}

}  // namespace game
