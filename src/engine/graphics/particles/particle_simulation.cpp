/*
 * Keeps a list of particles and carries it forward in steps. Step first adds what the rate and the
 * bursts have earned, through EmitDue and Emit, then moves the whole list and drops particles
 * whose age has reached their lifetime. Launch picks a start and direction in the emitter's own
 * space, which Emit takes to the space the particles live in.
 */
#include "engine/graphics/particles/particle_simulation.h"

namespace engine {

void ParticleSimulation::Start() {
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const Mat4& emitter, int count) {
    const float scale = glm::length(Vec3(emitter[0]));
    // A negative maximum would become a huge unsigned size and make reserve throw.
    _particles.reserve(std::max(settings.maxParticles, 0));
    for (; count > 0 && std::ssize(_particles) < settings.maxParticles; --count) {
        Particle particle{.color = settings.startColor,
                          .size = settings.startSize.Draw(_random) * scale,
                          .rotation = settings.startRotation.Draw(_random),
                          .spin = settings.spin.Draw(_random),
                          .lifetime = settings.lifetime.Draw(_random)};
        if (!settings.colors.empty()) {
            const int pick = _random.Range(0, static_cast<int>(settings.colors.size()));
            particle.color = particle.color * settings.colors[pick];
        }
        Launch(settings, particle);
        particle.position = emitter * Vec4(particle.position, 1);
        // With w = 0 the emitter turns and scales the velocity but does not shift it.
        particle.velocity = emitter * Vec4(particle.velocity * settings.speed.Draw(_random), 0);
        _particles.push_back(particle);
    }
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Mat4& emitter, float seconds) {
    if (_emitting) EmitDue(settings, emitter, seconds);
    const float fall = settings.gravity * glm::length(Vec3(emitter[0])) * seconds;
    // Dividing keeps this above 0 for any drag from 0 up, however long the step: drag 2 over 0.5 s
    // leaves half the velocity.
    const float kept = 1 / (1 + settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity.y -= fall;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSimulation::EmitDue(const ParticleSettings& settings, const Mat4& emitter, float seconds) {
    // With a duration of 0, a looping effect would use up no time in a pass and never leave the
    // loop.
    const float duration = std::max(settings.duration, 0.01f);
    while (_emitting && seconds > 0) {
        // A step that crosses the end is split there: with duration 1, time 0.9 and 0.3 s to go, a
        // looping effect covers 0.9 to 1, then 0 to 0.2.
        const bool ends = _time + seconds >= duration;
        const float until = ends ? duration : _time + seconds;
        for (const ParticleBurst& burst : settings.bursts) {
            // The end is left out, so a burst on the border between two steps fires once.
            if (burst.time >= _time && burst.time < until) Emit(settings, emitter, burst.count);
        }
        _owed += settings.rate * (until - _time);
        // At rate 10, a step of 0.25 s earns 2.5: two are emitted now and 0.5 is carried over.
        const int due = FloorToInt(_owed);
        _owed -= static_cast<float>(due);
        Emit(settings, emitter, due);

        seconds = ends ? seconds - (until - _time) : 0;
        _time = ends ? 0 : until;
        _emitting = !ends || settings.looping;
    }
}

void ParticleSimulation::Launch(const ParticleSettings& settings, Particle& particle) {
    Vec3& way = particle.velocity;
    switch (settings.shape) {
        case EmitterShape::Sphere:
            way = DirectionAroundUp(_random, 180);
            // The cube root spreads particles evenly through the volume, as half the radius holds
            // only an eighth of it.
            particle.position = way * settings.radius * std::cbrt(_random.Value());
            break;
        case EmitterShape::Cone:
            way = DirectionAroundUp(_random, settings.angle);
            particle.position = Normalized({way.x, 0, way.z}) * settings.radius * std::sqrt(_random.Value());
            break;
        case EmitterShape::Box:
            way = axis::Up;
            particle.position = PointInBox(_random, settings.box);
            break;
        case EmitterShape::Fan:
            way = AngleAxis(_random.Range(-settings.angle, settings.angle), axis::Forward) * axis::Up;
            particle.position = way * settings.radius;
            break;
        case EmitterShape::Circle:
        case EmitterShape::Ring:
            way = AngleAxis(_random.Range(0.0f, 360.0f),
                            settings.shape == EmitterShape::Ring ? axis::Up : axis::Forward) *
                  axis::Right;
            particle.position = way * settings.radius;
            break;
    }
}

}  // namespace engine
