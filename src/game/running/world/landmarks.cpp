/*
 * Sets two scenery objects by the runner's current z in each late update, so neither needs
 * registering with the floating origin.
 */
#include "game/running/world/landmarks.h"

#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/runner/character.h"

namespace game {

namespace {

/// Metres behind the runner, and so behind the camera too.
constexpr float OutOfSight = 12;

void PlaceAheadOfRunner(Transform& transform, float metres) {
    const Ref<Character> runner = Character::Instance();
    if (runner) transform.SetPosition({0, 0, runner->GetTransform().Position().z + metres});
}

}  // namespace

void Backdrop::OnLateUpdate() {
    PlaceAheadOfRunner(GetTransform(), 0);
}

void CheckpointArch::OnLateUpdate() {
    const auto& record = CheckPointsController::CheckPointReachInfo();
    if (!record) return;
    const float behind = record->CurrentDistance / CheckPointsController::MilesPerMetre;
    // Distances are kept in miles, so dividing by miles per metre gives metres along z.
    const float ahead = (record->AccumulatedCheckpointDistance - record->TotalDistance) /
                        CheckPointsController::MilesPerMetre;
    // Five metres past a checkpoint the arch stands at -5; from 12 metres on it jumps to the next
    // one. Equal distances mean that no earlier checkpoint lies behind.
    const bool justPassed = behind < OutOfSight && record->TotalDistance > record->CurrentDistance;
    PlaceAheadOfRunner(GetTransform(), justPassed ? -behind : ahead);
}

}  // namespace game
