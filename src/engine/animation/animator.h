#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a controller on the bones below its object, after the frame steps and the tweens; see
/// docs/animation.md. It keeps its state and its parameters while it is disabled. A parameter that the
/// controller lacks is ignored and reads as 0; a state that it lacks is an error.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimatorController> Controller() const { return controller; }
    /// Starts afresh in the controller's first state, with its parameters' first values.
    void SetController(Ref<AnimatorController> value);
    /// Looks for the bones again, after the figure has been given new parts.
    void Rebind();
    /// Empty when the figure has no such bone.
    Ref<Transform> Bone(std::string_view name) const;

    void SetFloat(std::string_view parameter, float value);
    /// Eases towards `value`, most of the way in `dampTime`, when it is called in every frame.
    void SetFloat(std::string_view parameter, float value, float dampTime, float deltaTime);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }
    float GetFloat(std::string_view parameter);
    bool GetBool(std::string_view parameter) { return GetFloat(parameter) != 0; }

    /// Plays a state from its start, even the one that is playing.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// Empty without a controller.
    std::string_view CurrentState();
    /// How often the current state has played through, with the fraction.
    float NormalizedTime() const { return static_cast<float>(_current.time); }
    bool IsFading() const { return _fadeLeft > 0; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool ApplyRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool value) { applyRootMotion = value; }
    /// What the clips ask for, applied or not: metres a second in the world.
    Vec3 RootVelocity() const { return GetTransform().Rotation() * _rootVelocity; }

private:
    class System;

    struct Playback {
        int state = 0;
        double time = 0;
        double timeBefore = -1e-9;  ///< Just short of the start, so that an event at 0 is passed.
        bool hasAdvanced = false;
    };

    /// The one or two clips that a state plays as its parameter now stands.
    struct Mix {
        const AnimatorController::Slot* first = nullptr;
        const AnimatorController::Slot* second = nullptr;
        float secondWeight = 0;

        const AnimationClip* Weightier() const { return (secondWeight > 0.5f ? second : first)->clip.Get(); }
    };

    void OnEnable() override;
    void OnDisable() override;

    /// False without a controller.
    bool Prepare();
    void Animate();
    void TakeTransition();
    bool Applies(const AnimatorController::Transition& transition) const;
    bool HasPassed(float exit) const;
    void Enter(int state, float fade);
    void TellBehaviours();
    Mix MixOf(const Playback& playback) const;
    void Advance(Playback& playback, float seconds, float weight);
    void SendEvents();

    Ref<AnimatorController> controller;
    float speed = 1;
    bool applyRootMotion = false;
    bool unscaledTime = false;

    const AnimatorController* _playing = nullptr;
    Skeleton _skeleton;
    std::vector<float> _values;
    Playback _current;
    std::optional<Playback> _fadingOut;  ///< Empty when the fade starts from a frozen pose.
    float _fadeLength = 0;
    float _fadeLeft = 0;
    int _stateTold = AnimatorController::None;
    bool _justEntered = false;
    Vec3 _rootVelocity{0};
};

}  // namespace engine
