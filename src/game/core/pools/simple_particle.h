#pragma once

#include "engine/graphics/particles/particle_system.h"
#include "game/game.h"

namespace game {

/// An effect that can be recoloured and rescaled for one play. Disabling it undoes the scaling.
class SimpleParticle final : public Component {
public:
    static void Describe(Type<SimpleParticle>& type);

    Ref<ParticleSystem> mainParticle() const { return particle ? particle : GetComponent<ParticleSystem>(); }

    void Setup(float uniformScale, Color targetColor, Handler<> onDisabled);
    /// The handler runs once, when the effect is next disabled.
    void SetupDisable(Handler<> onDisabled) { _onDisabled = std::move(onDisabled); }
    void SetParticleColor(ParticleSystem& system) const { system.startColor = _color; }
    /// Throws for a factor of 0.
    static void ScaleParticleStartSize(ParticleSystem& system, float sizeConstant);

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<ParticleSystem> particle;
    std::vector<Ref<ParticleSystem>> childParticles;

    Spread mainStartSize;
    std::vector<Spread> startSizes;
    Color _color;
    Handler<> _onDisabled;
};

}  // namespace game
