#pragma once

#include <span>
#include <vector>

#include "engine/graphics/spread.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/types/describe.h"

namespace engine {

/// Where particles start and which way they leave. A cone, a fan and a box throw upwards. A fan and a circle
/// lie in x and y, as the canvas does, and a ring lies on the ground.
enum class EmitterShape { Sphere, Cone, Box, Fan, Circle, Ring };

struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0;
    int count = 1;
};

/// What a designer says of an effect.
struct ParticleSettings {
    float duration = 1;
    bool looping = false;
    float rate = 0;  ///< Particles to the second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;  ///< Of a cone or a fan, from its middle to its side.
    Vec3 box{1};

    Spread lifetime = 1;
    Spread speed = 1;
    Spread startSize = 0.2f;
    Spread startRotation = 0;
    Spread spin = 0;  ///< Degrees to the second.
    Color startColor;
    std::vector<Color> colors;  ///< Each particle takes one, times `startColor`.

    float gravity = 0;  ///< Downwards, in units to the second squared.
    float drag = 0;
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// Emits and moves particles. It knows nothing of scenes: `emitter` places the emitter in whatever space
/// the particles live in. It allocates only at its first particle.
class ParticleSimulation {
public:
    void Seed(std::uint64_t seed) { _random = RandomSource(seed); }

    /// Begins emitting from time 0.
    void Start();
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(const ParticleSettings& settings, const Mat4& emitter, int count);
    void Step(const ParticleSettings& settings, const Mat4& emitter, float seconds);

    bool IsEmitting() const { return _emitting; }
    std::span<const Particle> Particles() const { return _particles; }

private:
    void EmitDue(const ParticleSettings& settings, const Mat4& emitter, float seconds);
    void Launch(const ParticleSettings& settings, Particle& particle);

    RandomSource _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has earned so far.
};

}  // namespace engine
