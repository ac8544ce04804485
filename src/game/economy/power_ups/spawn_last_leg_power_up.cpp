/*
 * Shows a pooled leg inside the clickable offer as a picture of the prize, and has the board spawn
 * the actual leg when the offer is taken. The shown leg is borrowed: it cannot be dragged while on
 * display, and gets its dragging back when the offer is hidden.
 */
#include "game/economy/power_ups/spawn_last_leg_power_up.h"

#include "engine/tween/tweens.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/power_up_views/power_up_instance_controller.h"

namespace game {

void SpawnLastLegPowerUp::Activate(Ref<BoardCell> cell) {
    BoardPowerUpBase::Activate(cell);
    IsFinished = true;
    // `cell` is dereferenced, so this kind needs a board with at least one cell.
    LegsMergeSpawner::Instance()->SpawnLastLeg(*cell);
}

void SpawnLastLegPowerUp::InstantiateItem() {
    _spawnedLeg = ObjectPooler::Instance()->GetPooledObject<MergeableSlot>(MergeData::TemplateName(), false);
    // A free leg still hangs in its last cell, so it is moved before it wakes.
    _powerUpInstance->SetItem(_spawnedLeg->GetObject());
    // Set before the object is activated, so that the leg already has its data when it wakes.
    _spawnedLeg->SetMergeData(&LegsMergeSpawner::LastLeg());
    _spawnedLeg->GetObject().SetActive(true);
    _spawnedLeg->DisableDragging();
    _spawnedLeg->GetComponentInChildren<LegsSelector>()->DisableLevelUI();
    tween::PopIn(_spawnedLeg->GetTransform());
}

void SpawnLastLegPowerUp::DisableItem() {
    // The member is emptied first, so a second call finds nothing and cannot switch off a leg that
    // the pool has since lent to someone else.
    const Ref<MergeableSlot> leg = std::exchange(_spawnedLeg, nullptr);
    if (!leg) return;
    leg->EnableDragging();
    leg->GetObject().SetActive(false);
}

}  // namespace game
