#pragma once

#include "game/core/collections/serializable_dictionary.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

class SimpleParticle;

using SimpleParticleDisctionary = SerializableDictionary<std::string, Ref<SimpleParticle>>;

/// A scene's particle effects by id. An id that it does not know plays nothing.
class ParticlesPooler final : public LazySingleton<ParticlesPooler> {
public:
    static void Describe(Type<ParticlesPooler>& type);

    /// Every such play shares one instance.
    void PlayParticle(const std::string& particleId, Vec3 worldPosition);
    /// Takes an instance for itself, which comes back when it is disabled.
    void PlayParticle(const std::string& particleId, Vec3 worldPosition, Color targetColor,
                      float uniformScale);

private:
    void OnCreate() override;

    void AddInstance(const std::string& particleId);
    /// The first of the id's queue, active and in place; empty for an unknown id.
    Ref<SimpleParticle> Prepare(const std::string& particleId, Vec3 worldPosition);

    int minPoolSizePerParticle = 5;
    SimpleParticleDisctionary particlesDictionary;

    std::map<std::string, std::deque<Ref<SimpleParticle>>> particlesPool;
};

}  // namespace game
