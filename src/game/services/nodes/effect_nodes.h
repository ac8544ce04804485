// The script nodes that change how an object looks.
#pragma once

#include "engine/script/script.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class Material;
class MeshRenderer;
class TweenAnimation;
}  // namespace engine

namespace game {

class InstructionSetLocalRotation final : public TransformInstruction {
public:
    static void Describe(Type<InstructionSetLocalRotation>& type);

    std::string Title() const override;
    Task Run(ScriptArgs args) override;

private:
    Vec3 newRotationEuler{0};
};

/// Gives the target's renderer one of the materials.
class InstructionChangeRandomMaterial final : public Instruction {
public:
    static void Describe(Type<InstructionChangeRandomMaterial>& type);

    Task Run(ScriptArgs args) override;

private:
    std::vector<Ref<Material>> materials;
    ObjectSource targetObject;
};

/// Flashes renderers white, `loops` times within `time` seconds, and leaves them with `materialReference`.
class InstructionHitEmissionTweenOnMeshes final : public Instruction {
public:
    enum class TimeMode { GameTime, UnscaledTime };

    static void Describe(Type<InstructionHitEmissionTweenOnMeshes>& type);

    Task Run(ScriptArgs) override;

private:
    void SetMaterial(Ref<Material> material) const;

    std::vector<Ref<MeshRenderer>> renderers;
    Ref<Material> materialReference;
    bool waitUntilComplete = false;
    bool restartTweenOnPlaying = false;
    float time = 0.1f;
    int loops = 1;
    TimeMode mode = TimeMode::GameTime;  ///< Content may give it; the flash runs on game time.

    std::shared_ptr<Material> _flashing;
    Tween _flash;
};

/// Plays a tween animation from its start: `RestartTween: Badge`.
class InstructionDoRestartTweenAnimation final : public Instruction {
public:
    static void Describe(Type<InstructionDoRestartTweenAnimation>& type);

    Task Run(ScriptArgs) override;

private:
    Ref<TweenAnimation> tweenAnimation;
    bool waitUntilComplete = true;
};

}  // namespace game
