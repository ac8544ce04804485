/*
 * Implements instructions that set a rotation, assign a random material, flash renderers and
 * restart a tween. The first two are done when Run returns; the other two start a tween and can
 * wait for it. A flash puts a copy of the reference material on the renderers, tweens the copy's
 * emission and then puts the reference back. Its tween and its copy are members, so that a later
 * Run can find a flash that is still playing.
 */
#include "game/services/nodes/effect_nodes.h"

#include "engine/graphics/surfaces/material.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/text/format.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "game/core/collections/random_picks.h"

namespace game {
namespace {

constexpr std::string_view EmissionColor = "_EmissionColor";
constexpr float ShortestFlash = 0.1f;

}  // namespace

void InstructionSetLocalRotation::Describe(Type<InstructionSetLocalRotation>& type) {
    type.Base<TransformInstruction>();
    type.Alias("SetRotation");
    type.Title("Change Rotation");
    type.Category("Transforms/Set Local Rotation");
    type.Field("newRotationEuler", &InstructionSetLocalRotation::newRotationEuler).Main();
}

std::string InstructionSetLocalRotation::Title() const {
    const Vec3 angles = newRotationEuler;
    return Format("Rotate {0} {1}", TargetName(), Format("({0}, {1}, {2})", angles.x, angles.y, angles.z));
}

Task InstructionSetLocalRotation::Run(ScriptArgs args) {
    // Without a target nothing is rotated and the script simply goes on.
    if (const Ref<SceneObject> object = Target(args))
        object->GetTransform().SetLocalEulerAngles(newRotationEuler);
    return {};
}

void InstructionChangeRandomMaterial::Describe(Type<InstructionChangeRandomMaterial>& type) {
    type.Alias("RandomMaterial");
    type.Category("Renderer/Change Material Random");
    type.Field("materials", &InstructionChangeRandomMaterial::materials).Required();
    type.Field("targetObject", &InstructionChangeRandomMaterial::targetObject).Required();
}

Task InstructionChangeRandomMaterial::Run(ScriptArgs args) {
    const Ref<SceneObject> object = targetObject.Get(args);
    const Ref<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    // The pick sees only the list, so it can return the material that the renderer already has.
    if (renderer) renderer->SetSharedMaterial(Extensions::PickRandom(materials));
    return {};
}

void InstructionHitEmissionTweenOnMeshes::Describe(Type<InstructionHitEmissionTweenOnMeshes>& type) {
    using Self = InstructionHitEmissionTweenOnMeshes;
    type.Alias("Flash");
    type.Category("Custom/Material/Hit Emission Tween that can loop");
    type.Field("renderers", &Self::renderers).Required();
    type.Field("materialReference", &Self::materialReference).Required();
    type.Field("waitUntilComplete", &Self::waitUntilComplete);
    type.Field("restartTweenOnPlaying", &Self::restartTweenOnPlaying);
    type.Field("time", &Self::time);
    type.Field("loops", &Self::loops);
    type.Field("mode", &Self::mode);
}

Task InstructionHitEmissionTweenOnMeshes::Run(ScriptArgs) {
    // A flash in progress is left alone, and this Run ends at once even if waitUntilComplete is
    // set.
    if (_flash.IsPlaying() && !restartTweenOnPlaying) co_return;
    // The old tween has to end before _flashing is replaced, because its callbacks write to, and
    // reset, whatever that member holds when they run.
    _flash.Kill(true);

    // Animating a copy keeps the colour change away from the shared material and from other
    // objects that use it.
    _flashing = materialReference->Copy();
    SetMaterial(*_flashing);
    // Also keeps the division below from getting 0 or a negative count.
    const int count = std::max(loops, 1);
    const auto glow = [this](Color color) { _flashing->SetColor(EmissionColor, color); };
    const auto restore = [this] {
        // The renderers go back to the reference before the copy is let go, so none is left with a
        // material that is no longer held.
        SetMaterial(materialReference);
        _flashing.reset();
    };
    // Runs from white to the copy's own emission colour, with the time split over the loops: 0.6
    // seconds and 3 loops give 0.2 each. A time of 0.05 is first raised to 0.1, so 2 loops then
    // take 0.05 each.
    _flash = tween::Value(this, Color::White(), _flashing->GetColor(EmissionColor),
                          std::max(time, ShortestFlash) / count, glow)
                 .SetEase(Ease::InOutCirc)
                 .SetLoops(count)
                 .OnComplete({this, restore});
    if (waitUntilComplete) co_await _flash;
}

void InstructionHitEmissionTweenOnMeshes::SetMaterial(Ref<Material> material) const {
    for (const Ref<MeshRenderer> renderer : renderers) {
        // Empty entries are passed over, so one lost renderer does not stop the rest from
        // changing.
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

void InstructionDoRestartTweenAnimation::Describe(Type<InstructionDoRestartTweenAnimation>& type) {
    type.Alias("RestartTween");
    type.Title("Restart Tween Animation");
    type.Category("Tween/Animation/Restart Tween");
    type.Field("tweenAnimation", &InstructionDoRestartTweenAnimation::tweenAnimation).Main().Required();
    type.Field("waitUntilComplete", &InstructionDoRestartTweenAnimation::waitUntilComplete);
}

Task InstructionDoRestartTweenAnimation::Run(ScriptArgs) {
    const Tween playing = tweenAnimation->Restart();
    // Without the wait, Run ends here and the animation plays on by itself.
    if (waitUntilComplete) co_await playing;
}

}  // namespace game
