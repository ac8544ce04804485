/*
 * Supplies particle systems to a pool and tries that pool out. On start the tester requests a
 * batch, and a coroutine per effect plays it and hands it back to the same pool.
 */
#include "game/core/asset_pools/particle_pool_so.h"

namespace game {
namespace {

constexpr int TestedEffects = 10;
constexpr float TestedRadius = 5;

}  // namespace

Ref<ParticleSystem> ParticleFactorySO::Create() {
    return SceneObject::Create("ParticleSystem")->AddComponent<ParticleSystem>();
}

void ParticlePoolSO::Describe(Type<ParticlePoolSO>& type) {
    type.Field("_factory", &ParticlePoolSO::_factory);
    type.Method("Prewarm", &ParticlePoolSO::Prewarm);
    type.Method("OnDisable", &ParticlePoolSO::OnDisable);
}

void PoolTester::Describe(Type<PoolTester>& type) {
    type.Field("_pool", &PoolTester::_pool).Required();
}

void PoolTester::OnStart() {
    // Each call starts its own task, so the ten effects overlap instead of queueing.
    for (const Ref<ParticleSystem> particle : _pool->Request(TestedEffects)) PlayAndReturn(particle).Start();
}

Task PoolTester::PlayAndReturn(Ref<ParticleSystem> particle) {
    particle->GetTransform().SetPosition(Random().InsideUnitSphere() * TestedRadius);
    particle->Play();
    co_await Seconds(particle->duration);
    particle->Stop();
    const auto playedOut = [particle] { return !particle->IsAlive(); };
    // `Return` deactivates the object, so returning it before this wait ends would cut off
    // particles still alive.
    co_await Until(playedOut);
    _pool->Return(particle);
}

}  // namespace game
