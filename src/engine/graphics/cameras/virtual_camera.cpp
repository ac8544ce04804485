/*
 * Moves a shot after its targets and gives out its pose, with the shake added only to the copy.
 * `Track` passes the goals taken from `follow` and `lookAt` through one trail each and writes the
 * outcome to the object's transform. `Pose` reads that transform, so it is as fresh as the last
 * `Track`. The trails remember the previous goal between calls, which is why a new target or a new
 * enabling resets them.
 */
#include "engine/graphics/cameras/virtual_camera.h"

#include "engine/graphics/roster.h"
#include "engine/math/perlin_noise.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

/// The part of a lag that is left after the damping time.
constexpr float Remainder = 0.01f;
constexpr float ShakesPerSecond = 22;
constexpr float ShakeMetres = 0.12f;
constexpr float ShakeDegrees = 1.2f;

// A noise value of 0.5 becomes 0, no shake. Rows 0 and 20, which `Pose` passes, lead to six
// different noise rows, so no two axes move in step.
Vec3 Wobble(float time, float row) {
    return Vec3(PerlinNoise(time, row + 0.5f), PerlinNoise(time, row + 7.5f),
                PerlinNoise(time, row + 13.5f)) *
               2.0f -
           1.0f;
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("followOffset", &VirtualCamera::followOffset);
    type.Field("followAxes", &VirtualCamera::followAxes);
    type.Field("followRotation", &VirtualCamera::followRotation);
    type.Field("damping", &VirtualCamera::damping);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("lookOffset", &VirtualCamera::lookOffset);
    type.Field("lookDamping", &VirtualCamera::lookDamping);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
    type.Field("amplitudeGain", &VirtualCamera::amplitudeGain);
    type.Field("frequencyGain", &VirtualCamera::frequencyGain);
    type.Field("blendTime", &VirtualCamera::blendTime);
    type.Method("SetPriority", &VirtualCamera::SetPriority);
    type.Method("SetFollow", &VirtualCamera::SetFollow);
    type.Method("SetLookAt", &VirtualCamera::SetLookAt);
}

void VirtualCamera::SetFollow(Ref<Transform> target) {
    follow = target;
    _place.Reset();
}

void VirtualCamera::SetLookAt(Ref<Transform> target) {
    lookAt = target;
    _aim.Reset();
}

void VirtualCamera::Track() {
    if (follow) {
        const Quat heading = followRotation ? LookRotation(follow->Forward() * Vec3(1, 0, 1)) : NoRotation;
        // The offset is not masked by `followAxes`: with axes (1, 0, 1) and an offset of (0, 3,
        // -6) the height stays 3 however high the target jumps. The warps are masked like the
        // position, or the trail would subtract a jump that its goal never made.
        GetTransform().SetPosition(_place.Follow(follow->Position() * followAxes + heading * followOffset,
                                                 follow->Warped() * followAxes, damping));
    }
    if (lookAt) {
        // Comes after the move above, since the turn depends on where the object now stands.
        GetTransform().LookAt(_aim.Follow(lookAt->Position() * followAxes + lookOffset,
                                          lookAt->Warped() * followAxes, lookDamping));
    }
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation(), fieldOfView};
    if (amplitudeGain == 0) return pose;
    const auto time = static_cast<float>(std::fmod(Time::Now() * ShakesPerSecond * frequencyGain, 256));
    pose.position += pose.rotation * (Wobble(time, 0) * ShakeMetres * amplitudeGain);
    // Turned after the position was shifted, so that the shift runs along the unshaken axes.
    pose.rotation *= FromEuler(Wobble(time, 20) * ShakeDegrees * amplitudeGain);
    return pose;
}

void VirtualCamera::OnEnable() {
    _place.Reset();
    _aim.Reset();
    Roster<VirtualCamera>::Join(*this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(*this);
}

Vec3 VirtualCamera::Trail::Follow(Vec3 goal, Vec3 warped, Vec3 seconds) {
    if (!_goal) {
        _goal = goal;
        _warped = warped;
        _lag = Vec3(0);
    }
    // What the goal was warped by is taken at once; only what it travelled besides is trailed.
    const Vec3 move = goal - *_goal - (warped - _warped);
    _goal = goal;
    _warped = warped;
    for (int i = 0; i < 3; ++i) {
        // The new move joins the lag before it shrinks. With 1 second of damping and a frame of
        // 0.5, a move of 2 leaves 2 * 0.01^0.5 = 0.2. Zero seconds must not reach the division and
        // means no lag.
        _lag[i] = seconds[i] > 0 ? (_lag[i] + move[i]) * std::pow(Remainder, Time::Delta() / seconds[i]) : 0;
    }
    return goal - _lag;
}

}  // namespace engine
