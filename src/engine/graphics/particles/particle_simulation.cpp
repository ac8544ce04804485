#include "engine/graphics/particles/particle_simulation.h"

namespace engine {

void ParticleSimulation::Start() {
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const Mat4& emitter, int count) {
    const float scale = glm::length(Vec3(emitter[0]));
    _particles.reserve(std::max(settings.maxParticles, 0));
    for (; count > 0 && std::ssize(_particles) < settings.maxParticles; --count) {
        Particle particle{.color = settings.startColor,
                          .size = settings.startSize.Draw(_scatter) * scale,
                          .rotation = settings.startRotation.Draw(_scatter),
                          .spin = settings.spin.Draw(_scatter),
                          .lifetime = settings.lifetime.Draw(_scatter)};
        if (!settings.colors.empty()) {
            const int pick = ToInt(_scatter.Fraction() * static_cast<double>(settings.colors.size()));
            particle.color = particle.color * settings.colors[pick];
        }
        Launch(settings, particle);
        particle.position = emitter * Vec4(particle.position, 1);
        particle.velocity = emitter * Vec4(particle.velocity * settings.speed.Draw(_scatter), 0);
        _particles.push_back(particle);
    }
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Mat4& emitter, float seconds) {
    if (_emitting) EmitDue(settings, emitter, seconds);
    const float kept = 1 / (1 + settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSimulation::Shift(Vec3 offset) {
    for (Particle& particle : _particles) particle.position += offset;
}

void ParticleSimulation::EmitDue(const ParticleSettings& settings, const Mat4& emitter, float seconds) {
    const float duration = std::max(settings.duration, 0.01f);
    while (_emitting && seconds > 0) {
        const bool ends = _time + seconds >= duration;
        const float until = ends ? duration : _time + seconds;
        for (const ParticleBurst& burst : settings.bursts) {
            if (burst.time >= _time && burst.time < until) Emit(settings, emitter, burst.count);
        }
        _owed += settings.rate * (until - _time);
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
            way = _scatter.AroundUp(180);
            particle.position = way * settings.radius * std::cbrt(_scatter.Fraction());
            break;
        case EmitterShape::Cone:
            way = _scatter.AroundUp(settings.angle);
            particle.position =
                Normalized({way.x, 0, way.z}) * settings.radius * std::sqrt(_scatter.Fraction());
            break;
        case EmitterShape::Box:
            way = axis::Up;
            particle.position = _scatter.InBox(settings.box);
            break;
        case EmitterShape::Circle:
            way = AngleAxis(_scatter.Between(-settings.angle, settings.angle), axis::Forward) * axis::Up;
            particle.position = way * settings.radius;
            break;
        case EmitterShape::Ring:
            way = AngleAxis(_scatter.Between(0, 360), axis::Up) * axis::Forward;
            particle.position = way * settings.radius;
            break;
    }
}

}  // namespace engine
