#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// States that play clips, and the transitions between them, written as docs/animation.md tells. It
/// holds nothing that changes in play, so animators share it and none needs a copy. Its parts refer to
/// each other by index.
class AnimatorController final : public DataAsset {
public:
    static constexpr int None = -1;

    struct Parameter {
        std::string name;
        float initial = 0;  ///< A bool or a trigger is 0 or 1.
        bool isTrigger = false;
    };

    /// A clip under the name by which states know it, and by which it can be overridden.
    struct Slot {
        std::string name;
        Ref<AnimationClip> clip;
        std::vector<const BonePose*> posesByBone;  ///< Null where the clip leaves the bone at rest.
    };

    struct BlendPoint {
        float at = 0;
        int slot = None;
    };

    struct State {
        std::string name;
        std::vector<BlendPoint> clips;  ///< At least one, in rising order.
        int blendParameter = None;
        float speed = 1;
        int speedParameter = None;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    struct Condition {
        int parameter = None;
        char comparison = '!';  ///< One of > < =, or ! for "differs from".
        float value = 0;
    };

    struct Transition {
        int from = None;  ///< `None` is any state.
        int to = None;
        std::vector<Condition> conditions;
        std::optional<float> exit;
        float fade = 0.15f;
    };

    struct Bone {
        std::string name;
        BoneChannels channels;
    };

    void ReadContent(const Node& node, Loader& loader);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::span<const Parameter> Parameters() const { return _parameters; }
    std::span<const Slot> Slots() const { return _slots; }
    std::span<const State> States() const { return _states; }
    std::span<const Transition> Transitions() const { return _transitions; }
    /// Those that any of the clips moves.
    std::span<const Bone> Bones() const { return _bones; }

private:
    void OnLoaded() override;

    void ReadState(const Node& node, Loader& loader);
    int ReadSlot(const Node& node, Loader& loader);
    void ReadTransition(const Node& node);
    Condition ReadCondition(const Node& node) const;
    int ParameterNamed(std::string_view name, const Node& where) const;
    int StateNamed(const Node& name) const;

    std::vector<Parameter> _parameters;
    std::vector<Slot> _slots;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Bone> _bones;
};

}  // namespace engine
