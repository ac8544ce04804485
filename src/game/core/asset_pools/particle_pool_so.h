#pragma once

#include "engine/graphics/particles/particle_system.h"
#include "game/core/asset_pools/component_pool_so.h"

namespace game {

/// Makes a plain effect on a new object named "ParticleSystem".
class ParticleFactorySO final : public FactorySO<Ref<ParticleSystem>> {
public:
    Ref<ParticleSystem> Create() override;
};

class ParticlePoolSO final : public ComponentPoolSO<ParticleSystem> {
public:
    static void Describe(Type<ParticlePoolSO>& type);

    Ref<IFactory<Ref<ParticleSystem>>> Factory() const override { return _factory; }
    /// Takes only a `ParticleFactorySO`; anything else leaves the pool without a factory.
    void SetFactory(Ref<IFactory<Ref<ParticleSystem>>> factory) override {
        _factory = factory.As<ParticleFactorySO>();
    }

private:
    Ref<ParticleFactorySO> _factory;
};

/// Plays ten effects from a pool at random places near the origin, and returns each once it has
/// played out.
class PoolTester final : public Component {
public:
    static void Describe(Type<PoolTester>& type);

private:
    void OnStart() override;

    Task PlayAndReturn(Ref<ParticleSystem> particle);

    Ref<ParticlePoolSO> _pool;
};

}  // namespace game
