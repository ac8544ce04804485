#pragma once

#include "engine/animation/animator.h"
#include "game/game.h"

namespace game {

/// The body of a runner, the player's or a jogger's. It moves along its direction at its speed, from
/// its first frame on unless it is told to wait, and is animated by the current sport's controller.
class Character final : public Component {
public:
    static void Describe(Type<Character>& type);

    /// The main runner: the player's that was created last, or the one that was made so.
    static Ref<Character> Instance();
    static void SetInstance(Ref<Character> runner);
    /// A component of the main runner, which must exist.
    template <class T>
    static Ref<T> Get() {
        return Instance()->GetComponent<T>();
    }
    /// Also announces it.
    void MakeMainPlayer();

    /// Metres a second as it really moves: 0 while it waits.
    float Speed() const { return glm::length(Direction * _speed); }
    void SetSpeed(float speed) { _speed = speed; }

    void WaitForStartRunning();
    void StartRunning();
    void EnableSuperSpeed(float factor) { Direction = axis::Forward * factor; }
    /// A waiting runner goes on waiting.
    void DisableSuperSpeed();

    // These do nothing when the figure lacks the bone.
    void AttachTemplate(std::string_view bone, Ref<SceneObject> original, Vec3 position, Quat rotation) const;
    void AttachInstance(std::string_view bone, Ref<SceneObject> object, Vec3 position, Quat rotation) const;

    /// Without one from content, the first below the runner.
    Ref<engine::Animator> Animator;
    /// Its length scales the motion.
    Vec3 Direction = axis::Forward;
    bool IsPlayer = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float _speed = 0;
};

/// A bone and the scale that a body shape gives it.
struct BonesData {
    static void Describe(Type<BonesData>& type);

    void Apply() const { bone->SetLocalScale(scale); }

    Ref<Transform> bone;
    Vec3 scale{1};
};

}  // namespace game
