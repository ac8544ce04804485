/*
 * Recolours and rescales a particle system and its listed children for one play. OnCreate records
 * the sizes, Setup multiplies them and OnDisable puts them back, so factors do not build up: two
 * plays at 2 would otherwise end at 4 times the size.
 */
#include "game/core/pools/simple_particle.h"

namespace game {

void SimpleParticle::Describe(Type<SimpleParticle>& type) {
    type.Field("particle", &SimpleParticle::particle);
    type.Field("childParticles", &SimpleParticle::childParticles);
}

void SimpleParticle::OnCreate() {
    mainStartSize = mainParticle()->startSize;
    for (const Ref<ParticleSystem> child : childParticles) startSizes.push_back(child->startSize);
}

void SimpleParticle::OnDisable() {
    mainParticle()->startSize = mainStartSize;
    for (std::size_t i = 0; i < startSizes.size(); ++i) childParticles[i]->startSize = startSizes[i];
    // Comes last, so that the sizes are back before the handler can pass the effect on for its
    // next play.
    std::exchange(_onDisabled, {})();
}

void SimpleParticle::Setup(float uniformScale, Color targetColor, Handler<> onDisabled) {
    // SetParticleColor reads this member, so it is set before restyle runs.
    _color = targetColor;
    SetupDisable(std::move(onDisabled));
    const auto restyle = [&](ParticleSystem& system) {
        SetParticleColor(system);
        ScaleParticleStartSize(system, uniformScale);
    };
    restyle(*mainParticle());
    for (const Ref<ParticleSystem> child : childParticles) restyle(*child);
}

void SimpleParticle::ScaleParticleStartSize(ParticleSystem& system, float sizeConstant) {
    if (sizeConstant == 0) throw std::invalid_argument("The value cannot be 0");
    system.startSize = {system.startSize.low * sizeConstant, system.startSize.high * sizeConstant};
}

}  // namespace game
