/*
 * Binds named bones to the objects of a figure and mixes poses for them as offsets from rest. For
 * each pose, BeginPose clears the sums, AddClip and AddFrozen add weighted shares, and ApplyPose
 * normalises the rotations and writes the result to the joints.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/animator.h"

namespace engine {
namespace {

constexpr std::string_view OwnObject = ".";

void Add(BonePose& sum, const BonePose& pose, float weight) {
    sum.position += pose.position * weight;
    // A quaternion and its negative are the same turn, so the sign is flipped where needed to keep
    // the two from cancelling out.
    sum.rotation += pose.rotation * (glm::dot(sum.rotation, pose.rotation) < 0 ? -weight : weight);
    sum.scale += pose.scale * weight;
}

}  // namespace

void Skeleton::Bind(SceneObject& root, std::span<const AnimatorController::Bone> bones) {
    // The old joints go back to rest first, since Gather records the current transforms as the new
    // rest.
    for (const Joint& joint : std::exchange(_joints, {})) {
        if (joint.transform) joint.Apply({});
    }
    _pose.resize(bones.size());
    _frozen.resize(bones.size());
    Gather(root, OwnObject, bones);
}

void Skeleton::Gather(SceneObject& object, std::string_view name,
                      std::span<const AnimatorController::Bone> bones) {
    if (const auto bone = std::ranges::find(bones, name, &AnimatorController::Bone::name);
        bone != bones.end()) {
        Transform& transform = object.GetTransform();
        _joints.push_back({transform,
                           static_cast<std::size_t>(bone - bones.begin()),
                           bone->channels,
                           {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()}});
    }
    // A child with its own Animator can still be moved as a bone, but the objects below it are
    // left to that animator. The root is exempt, or the walk would end at once.
    const bool isAnotherFigure = name != OwnObject && object.GetComponent<Animator>();
    if (isAnotherFigure) return;
    for (const auto& child : object.Children()) Gather(*child, child->Name(), bones);
}

void Skeleton::BeginPose() {
    std::ranges::fill(_pose, BonePose{Vec3(0), Quat(0, 0, 0, 0), Vec3(0)});
}

void Skeleton::AddClip(const AnimatorController::Slot& slot, float share, float weight) {
    if (weight <= 0) return;
    const int intervals = slot.clip ? slot.clip->Intervals() : 1;
    const float place = share * static_cast<float>(intervals);
    // At share 1 with 4 intervals, place is 4; the clamp gives interval 3 and along 1, which reads
    // poses[4]. A track therefore needs one pose more than it has intervals.
    const int interval = Clamp(ToInt(place), 0, intervals - 1);
    const float along = place - static_cast<float>(interval);
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) {
        if (const BonePose* poses = slot.posesByBone[bone]) {
            const BonePose& from = poses[interval];
            const BonePose& to = poses[interval + 1];
            Add(_pose[bone],
                {LerpUnclamped(from.position, to.position, along),
                 LerpUnclamped(from.rotation, to.rotation, along),
                 LerpUnclamped(from.scale, to.scale, along)},
                weight);
        } else {
            // The rest pose must still take its share. Left out, a clip with weight 0.4 would take
            // 0.4 from the bone's summed scale.
            Add(_pose[bone], {}, weight);
        }
    }
}

void Skeleton::AddFrozen(float weight) {
    for (std::size_t bone = 0; bone < _pose.size(); ++bone) Add(_pose[bone], _frozen[bone], weight);
}

void Skeleton::ApplyPose() {
    for (BonePose& pose : _pose) pose.rotation = glm::normalize(pose.rotation);
    for (const Joint& joint : _joints) {
        if (joint.transform && joint.transform->GetObject().ActiveInHierarchy())
            joint.Apply(_pose[joint.bone]);
    }
}

void Skeleton::Joint::Apply(const BonePose& pose) const {
    Transform& target = *transform;
    // Channels that no clip moves are never written, so other code may set them.
    if (channels.position) target.SetLocalPosition(rest.position + pose.position);
    if (channels.rotation) target.SetLocalRotation(rest.rotation * pose.rotation);
    if (channels.scale) target.SetLocalScale(rest.scale * pose.scale);
}

}  // namespace engine
