/*
 * Plays effects from one queue of instances per id. The plain play uses the front instance and
 * leaves it queued, while the coloured play takes it out until it is disabled. Prepare is the
 * common start of both, and makes a new instance when the queue has run empty.
 */
#include "game/core/pools/particles_pooler.h"

#include "game/core/pools/simple_particle.h"

namespace game {

void ParticlesPooler::Describe(Type<ParticlesPooler>& type) {
    type.Field("minPoolSizePerParticle", &ParticlesPooler::minPoolSizePerParticle);
    type.Field("particlesDictionary", &ParticlesPooler::particlesDictionary);
}

void ParticlesPooler::OnCreate() {
    for (const auto& [id, original] : particlesDictionary.dictionary) {
        for (int i = 0; i < minPoolSizePerParticle; ++i) AddInstance(id);
    }
}

void ParticlesPooler::AddInstance(const std::string& particleId) {
    particlesPool[particleId].push_back(
        Instantiate(particlesDictionary.dictionary.at(particleId), GetTransform()));
}

Ref<SimpleParticle> ParticlesPooler::Prepare(const std::string& particleId, Vec3 worldPosition) {
    // Checked before the pool is indexed, as indexing would create a queue for the unknown id and
    // AddInstance would then throw.
    if (!particlesDictionary.dictionary.contains(particleId)) return {};
    if (particlesPool[particleId].empty()) AddInstance(particleId);
    const Ref<SimpleParticle> effect = particlesPool[particleId].front();
    effect->GetObject().SetActive(true);
    effect->GetTransform().SetPosition(worldPosition);
    return effect;
}

void ParticlesPooler::PlayParticle(const std::string& particleId, Vec3 worldPosition) {
    const Ref<SimpleParticle> effect = Prepare(particleId, worldPosition);
    if (!effect) return;
    ParticleSystem& system = *effect->mainParticle();
    system.Play();
    system.EmitAt(worldPosition, static_cast<int>(system.bursts.size()));
}

void ParticlesPooler::PlayParticle(const std::string& particleId, Vec3 worldPosition, Color targetColor,
                                   float uniformScale) {
    const Ref<SimpleParticle> effect = Prepare(particleId, worldPosition);
    if (!effect) return;
    auto& queue = particlesPool[particleId];
    queue.pop_front();
    // The captured queue reference stays good because a std::map does not move its elements; the
    // instance rejoins at the back.
    effect->Setup(uniformScale, targetColor, {this, [&queue, effect] { queue.push_back(effect); }});
    effect->mainParticle()->Play();
}

}  // namespace game
