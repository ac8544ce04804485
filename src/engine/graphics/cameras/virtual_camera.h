#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Where a camera is and what it takes in.
struct CameraPose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    float fieldOfView = 60;
};

/// A shot that the camera rig can show. It moves its own object after `follow` and turns it towards
/// `lookAt`; without them it stays as it was placed. A target that is warped (`Transform::Warp`), as when
/// the world is moved back to the origin or a racer is thrown back, takes the shot along without a swing,
/// however long the frame and however far it also ran in it.
class VirtualCamera final : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Ref<Transform> Follow() const { return follow; }
    void SetFollow(Ref<Transform> target);
    Ref<Transform> LookAt() const { return lookAt; }
    void SetLookAt(Ref<Transform> target);
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// How hard it shakes; 0 holds it still.
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    /// The seconds that a change to this shot takes, where it has its own.
    std::optional<float> BlendTime() const { return blendTime; }

    /// Catches up with its targets. The rig calls this once a frame.
    void Track();
    /// With the shake.
    CameraPose Pose() const;

private:
    /// A point that trails a moving one.
    class Trail {
    public:
        /// `warped` is the sum of the goal's warps: the trail jumps with a change of it, and trails the rest.
        Vec3 Follow(Vec3 goal, Vec3 warped, Vec3 seconds);
        void Reset() { _goal.reset(); }

    private:
        std::optional<Vec3> _goal;
        Vec3 _warped{0};
        Vec3 _lag{0};
    };

    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    Ref<Transform> follow;
    Vec3 followOffset{0, 3, -6};
    Vec3 followAxes{1};           ///< How much of the target's position it takes, along each world axis.
    bool followRotation = false;  ///< The offset turns with the target's heading.
    Vec3 damping{0};              ///< The seconds in which it makes up nearly all of a lag, by axis.
    Ref<Transform> lookAt;
    Vec3 lookOffset{0};
    Vec3 lookDamping{0};
    float fieldOfView = 60;
    float amplitudeGain = 0;
    float frequencyGain = 1;
    std::optional<float> blendTime;

    Trail _place;
    Trail _aim;
};

}  // namespace engine
