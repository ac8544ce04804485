/*
 * Runs a game of defusing a bomb by giving the right inputs in order. `UpdateBombSequenceSteps`
 * draws a run of steps from the designer's pool, and `ValidateSequence` checks each input against
 * the front of that run, removing the step when it matches and ending the game when it does not.
 * Draw the steps before setting `Active`, since activation points out the front step and inputs
 * are ignored while the bomb is inactive or has no steps left.
 */
#include "game/ui/mini_games/bomb_sequence.h"

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/core/collections/random_picks.h"

namespace game {
namespace {

constexpr std::string_view OutlineWidth = "_OutlineWidth";

}  // namespace

void BombSequence::BombSequenceStep::Describe(Type<BombSequenceStep>& type) {
    type.Field("sequence", &BombSequenceStep::sequence);
    type.Field("sprite", &BombSequenceStep::sprite);
    type.Field("color", &BombSequenceStep::color);
    type.Field("rotation", &BombSequenceStep::rotation);
    type.Field("transform", &BombSequenceStep::transform);
}

void BombSequence::Describe(Type<BombSequence>& type) {
    type.Field("sequencesQty", &BombSequence::sequencesQty);
    type.Field("bombSequenceSteps", &BombSequence::bombSequenceSteps);
    type.Field("OnBombExplode", &BombSequence::OnBombExplode);
    type.Field("OnRightSequence", &BombSequence::OnRightSequence);
    type.Field("OnCurrentStepChanged", &BombSequence::OnCurrentStepChanged);
    type.Field("OnBombDiffused", &BombSequence::OnBombDiffused);
    type.Field("OnBombSequenceCreated", &BombSequence::OnBombSequenceCreated);
    type.Field("bombTransform", &BombSequence::bombTransform);
    type.Field("hintingFlashAnimationCurve", &BombSequence::hintingFlashAnimationCurve);
    type.Field("hintingWidth", &BombSequence::hintingWidth);
    type.Field("duration", &BombSequence::duration);
    type.Property("Active", &BombSequence::Active, &BombSequence::SetActive);
    type.Method("UpdateBombSequenceSteps", &BombSequence::UpdateBombSequenceSteps);
    type.Method("ValidateSequence", &BombSequence::ValidateSequence);
    type.Method("ApplySequenceEffect", &BombSequence::ApplySequenceEffect);
}

void BombSequence::SetActive(bool active) {
    if (active) ApplySequenceEffect();
    _active = active;
}

void BombSequence::UpdateBombSequenceSteps() {
    // The pool itself is reordered, and taking its first entries then picks at random without
    // using an entry twice.
    Extensions::Shuffle(bombSequenceSteps);
    const auto count =
        std::min(bombSequenceSteps.size(), static_cast<std::size_t>(std::max(sequencesQty, 0)));
    // Replaces what was left of an earlier run. The pool keeps all its entries, so a 5 in
    // `sequencesQty` with a pool of 3 gives 3 steps each time, and a negative quantity gives none.
    _bombSequenceSteps.assign(bombSequenceSteps.begin(), bombSequenceSteps.begin() + count);
    OnBombSequenceCreated.Invoke(static_cast<int>(_bombSequenceSteps.size()));
    // An empty run has no front. The step is passed as a copy, so it stays valid if a listener
    // draws new steps.
    if (!_bombSequenceSteps.empty())
        OnCurrentStepChanged.Invoke(BombSequenceStep(_bombSequenceSteps.front()));
}

void BombSequence::ValidateSequence(Sequence input) {
    if (!_active || _bombSequenceSteps.empty()) return;
    if (input != _bombSequenceSteps.front().sequence) {
        // Cleared before the event, so that a listener that activates the bomb again is not
        // overruled.
        _active = false;
        return OnBombExplode.Invoke();
    }
    _bombSequenceSteps.erase(_bombSequenceSteps.begin());
    // Settled before listeners run, because one of them may draw new steps. The last right input
    // raises `OnRightSequence` first and then `OnBombDiffused`.
    const bool defused = _bombSequenceSteps.empty();
    if (defused) _active = false;
    OnRightSequence.Invoke();
    if (defused) return OnBombDiffused.Invoke();
    OnCurrentStepChanged.Invoke(BombSequenceStep(_bombSequenceSteps.front()));
    ApplySequenceEffect();
}

void BombSequence::ApplySequenceEffect() {
    if (_bombSequenceSteps.empty()) return;
    const BombSequenceStep& step = _bombSequenceSteps.front();
    // Turns the whole bomb to the rotation given for the step, while the outline below is animated
    // on the step's own part.
    tween::LocalRotate(*bombTransform, FromEuler(step.rotation), TurnSeconds);

    const Ref<MeshRenderer> part = step.transform->GetObject().GetComponent<MeshRenderer>();
    // Stops a flash still running on this part, or two tweens would write the same width.
    tween::Kill(*part);
    // Starts from the width the outline has now. The lambdas hold their own reference to the part,
    // so the flash does not depend on the step, which may be erased before it ends.
    tween::To<float>(
        part, [part] { return part->OwnMaterial().GetFloat(OutlineWidth); },
        [part](float width) { part->OwnMaterial().SetFloat(OutlineWidth, width); }, hintingWidth, duration)
        .SetEase(hintingFlashAnimationCurve);
}

}  // namespace game
