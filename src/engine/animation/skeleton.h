#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The objects of one figure that a controller moves, and the pose being mixed for them.
class Skeleton {
public:
    /// Puts the bones that it had back at rest, and takes the figure as it then stands for the new rest.
    void Bind(SceneObject& root, std::span<const AnimatorController::Bone> bones);

    // A pose is mixed from weights that add up to 1, and then applied.
    void BeginPose();
    /// `share` is the place in the slot's clip, 0..1.
    void AddClip(const AnimatorController::Slot& slot, float share, float weight);
    void AddFrozen(float weight);
    void ApplyPose();

    /// Keeps the pose that was last applied, for `AddFrozen`.
    void Freeze() { _frozen = _pose; }

private:
    struct Joint {
        Ref<Transform> transform;
        std::size_t bone = 0;
        BoneChannels channels;
        BonePose rest;

        void Apply(const BonePose& pose) const;
    };

    void Gather(SceneObject& object, std::string_view name, std::span<const AnimatorController::Bone> bones);

    std::vector<Joint> _joints;
    std::vector<BonePose> _pose;
    std::vector<BonePose> _frozen;
};

}  // namespace engine
