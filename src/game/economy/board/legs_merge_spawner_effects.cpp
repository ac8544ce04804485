// What the power-ups do to the board.
#include "engine/tween/tweens.h"
#include "game/core/pools/object_pooler.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/power_up_views/canon_controller.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/effects/effect_positions_controller.h"

namespace game {
namespace {

constexpr float SecondsPerThrow = 0.6f;
constexpr float SecondsPerMerge = 0.7f;

/// Empty unless the cell holds a leg that lies still and can get better.
Ref<MergeableSlot> IdleLeg(const BoardCell& cell) {
    const Ref<MergeableSlot> leg = cell.MergeableSlot();
    return leg && !leg->IsMaxLevel() && leg->CurrentState() == MergeableSlot::State::Available ? leg
                                                                                               : nullptr;
}

}  // namespace

const MergeData& LegsMergeSpawner::LastLeg() {
    const LegsSO& legs = *CurrentSport().LegsData;
    const int level = MergeableSlot::LastLevelOnBoard();
    if (const MergeData* leg = legs.Get(std::to_string(level))) return *leg;
    // A level that the catalogue does not have gets the nearest end of it.
    return legs.Get(Clamp(level, 1, legs.Count()) - 1);
}

void LegsMergeSpawner::SpawnLastLeg(BoardCell& cell) {
    SpawnLeg(LastLeg(), cell);
}

void LegsMergeSpawner::FullBoardForTime(float time, Ref<CanonController> canonController) {
    _fullBoardRoutine.Stop();
    _stopFullBoard = false;
    if (powerUpSpawnPosition) canonController->GetTransform().SetPosition(powerUpSpawnPosition->Position());
    _fullBoardRoutine = KeepFull(time, canonController).Start();
}

Task LegsMergeSpawner::KeepFull(float time, Ref<CanonController> canon) {
    // Only frames with a full board count here; it is the power-up's own time that ends it as a rule.
    for (float timer = 0; !_stopFullBoard && timer < time;) {
        co_await Until([this] { return GetObject().ActiveInHierarchy(); });
        if (!HasFreeCell()) {
            timer += Time::Delta();
            co_await NextFrame();
            continue;
        }
        const Ref<MergeableSlot> leg = Spawn();
        leg->DisableDragging();
        canon->ThrowLeg(leg->GetTransform(), leg->GetTransform().Position());
        co_await Seconds(SecondsPerThrow);
        leg->EnableDragging();
    }
}

void LegsMergeSpawner::MergeAllOnBoardForTime(float /*time*/, TimePowerUpController& timePowerUpController) {
    _mergeRoutine.Stop();
    _stopMergeAll = false;
    if (powerUpSpawnPosition)
        timePowerUpController.GetTransform().SetPosition(powerUpSpawnPosition->Position());
    _mergeRoutine = KeepMerging().Start();
}

void LegsMergeSpawner::EndPowerUps() {
    _powerUpsSpawner.value().End();
    // At once, or the leg in flight could be dragged again when it lands.
    _fullBoardRoutine.Stop();
    StopMergeAllOnBoardForTime();
}

Task LegsMergeSpawner::KeepMerging() {
    while (!_stopMergeAll) {
        for (const Ref<BoardCell> from : gridCells) {
            for (const Ref<BoardCell> to : gridCells) {
                if (_stopMergeAll) co_return;
                const Ref<SceneObject> effect =
                    GetObject().ActiveInHierarchy() ? PullTogether(*from, *to) : nullptr;
                if (!effect) continue;
                co_await Seconds(SecondsPerMerge);
                effect->SetActive(false);
            }
        }
        co_await NextFrame();
    }
}

Ref<SceneObject> LegsMergeSpawner::PullTogether(const BoardCell& from, const BoardCell& to) {
    const Ref<MergeableSlot> leg = IdleLeg(from), other = IdleLeg(to);
    if (!leg || !other || leg == other || !leg->TryMerge(*other)) return {};
    const auto effect = ObjectPooler::Instance()->GetPooledObject<EffectPositionsController>(
        autoMergeVisualEffectTemplate->Name(), leg->GetTransform().Position(), true);
    // The cell, since the other leg goes back to its pool in mid-effect.
    effect->SetSources(leg->GetTransform(), to.GetTransform());
    return effect->GetObject();
}

}  // namespace game
