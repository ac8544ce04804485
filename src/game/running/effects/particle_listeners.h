#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

/// Emits one particle wherever a bus event says: in the world, or on the canvas over that point of the world.
class ParticleEmitterAtPosition final : public Component {
public:
    static void Describe(Type<ParticleEmitterAtPosition>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void EmitInWorld(Vec3 point);
    void EmitOnCanvas(Vec3 point);

    Ref<ParticleSystem> particleSystemToEmit;
    std::string screenSpaceEvent;
    std::string worldSpaceEvent;
    Ref<RectTransform> canvasRectTransform;
};

/// Plays the water that drips off the player, from one bus event until another.
class ParticleSystemController final : public Component {
public:
    static void Describe(Type<ParticleSystemController>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Play();
    void Stop();

    Ref<ParticleSystem> particleSystem;
};

}  // namespace game
