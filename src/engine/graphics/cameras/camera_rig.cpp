/*
 * Picks the virtual camera to show and moves the rig's object and its Camera there. Advance first
 * tracks the shots, then compares the leader with the last one, and on a change records how far
 * the shown pose lies from the new one. That difference fades out over the blend time while the
 * new shot's own pose is followed. The solo choice is shared by the rigs, whereas the blend
 * belongs to each.
 */
#include "engine/graphics/cameras/camera_rig.h"

#include "engine/graphics/roster.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

RunLocal<Ref<VirtualCamera>> solo;

/// Moves every shot on, and returns the one to show.
Ref<VirtualCamera> TrackAll() {
    Ref<VirtualCamera> leader;
    for (const Ref<VirtualCamera> camera : Roster<VirtualCamera>::All()) {
        // The solo camera is left out here and tracked below, so that it moves once per call even
        // when it is disabled and not in the roster.
        if (camera != *solo) camera->Track();
        if (!leader || camera->Priority() >= leader->Priority()) leader = camera;
    }
    if (!*solo) return leader;
    (*solo)->Track();
    return *solo;
}

}  // namespace

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("blendTime", &CameraRig::blendTime);
    type.Field("blendEase", &CameraRig::blendEase);
}

Ref<CameraRig> CameraRig::Active() {
    const auto& rigs = Roster<CameraRig>::All();
    return rigs.empty() ? nullptr : rigs.front();
}

Ref<VirtualCamera> CameraRig::Solo() {
    return *solo;
}

void CameraRig::SetSolo(Ref<VirtualCamera> camera) {
    *solo = camera;
}

void CameraRig::Advance() {
    const Ref<VirtualCamera> leader = TrackAll();
    if (!leader) return;
    // The new leader is remembered even when no blend starts. Without a shown pose, as after
    // enabling, the rig cuts straight to the shot.
    if (std::exchange(_live, leader) != leader && _shown) BeginBlend(*leader);

    CameraPose pose = leader->Pose();
    _blendLeft = std::max(0.0f, _blendLeft - Time::UnscaledDelta());
    if (IsBlending()) {
        // The share of the old difference that remains: with 0.4 of 0.8 seconds left, InOutSine
        // gives 0.5, so half of it is still added.
        const float left = 1 - Eased(blendEase, 1 - _blendLeft / _blendSeconds);
        pose.position += _difference.position * left;
        pose.rotation = glm::slerp(pose.rotation, _difference.rotation * pose.rotation, left);
        pose.fieldOfView += _difference.fieldOfView * left;
    }
    _shown = pose;
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    if (const Ref<Camera> camera = OutputCamera()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraRig::OnEnable() {
    _shown.reset();
    _blendLeft = 0;
    Roster<CameraRig>::Join(*this);
}

void CameraRig::OnDisable() {
    Roster<CameraRig>::Leave(*this);
}

void CameraRig::BeginBlend(const VirtualCamera& next) {
    const CameraPose pose = next.Pose();
    // Measured from the pose last shown, not from the old shot, so a change in the middle of a
    // blend does not jump.
    _difference = {_shown->position - pose.position, _shown->rotation * glm::conjugate(pose.rotation),
                   _shown->fieldOfView - pose.fieldOfView};
    // A blend time of 0 makes IsBlending false at once, which is a cut and also avoids dividing by
    // 0.
    _blendSeconds = _blendLeft = next.BlendTime().value_or(blendTime);
}

}  // namespace engine
