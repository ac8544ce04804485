/*
 * Ties a particle simulation to a scene object and turns its particles into camera-facing quads.
 * Play and EmitAt set `_awaitingStop`, which makes Advance step the simulation until this effect
 * and those below it have neither emission nor particles left; then the stop action runs. Draw
 * hands the particles to AppendQuads in world space, while other callers can give it a space of
 * their own.
 */
#include "engine/graphics/particles/particle_system.h"

#include "engine/canvas/atlas/artwork.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/roster.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr Vec2 SpritePixels{64};

RunLocal<RandomSource> seeds;

template <class Visitor>
void ForEachEffect(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.Components()) {
        if (IsA<ParticleSystem>(*component)) visit(static_cast<ParticleSystem&>(*component));
    }
    for (const auto& child : object.Children()) ForEachEffect(*child, visit);
}

// Must run before the quads' vertices are added, since a new batch starts at the current end of
// the list: 40 vertices make it start at quad 10. Only the last batch can grow, because a batch is
// one unbroken run.
void CountInBatch(QuadList& quads, const Bitmap* bitmap, int count) {
    const QuadBatch* last = quads.batches.empty() ? nullptr : &quads.batches.back();
    if (!last || last->bitmap != bitmap || last->renderTexture != 0 || last->clipped) {
        quads.batches.push_back({.bitmap = bitmap, .firstQuad = static_cast<int>(quads.vertices.size() / 4)});
    }
    quads.batches.back().quadCount += count;
}

}  // namespace

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count).Main();
}

// The settings from ParticleSettings are listed here one by one, as that base has no description
// of its own to refer to.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Drawable>();
    type.Field("duration", &ParticleSystem::duration);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("box", &ParticleSystem::box);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("startSize", &ParticleSystem::startSize);
    type.Field("startRotation", &ParticleSystem::startRotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("stopAction", &ParticleSystem::stopAction);
    type.Field("worldSpace", &ParticleSystem::worldSpace);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime);
    type.Field("sprite", &ParticleSystem::sprite);
    type.Field("aspect", &ParticleSystem::aspect);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("flutter", &ParticleSystem::flutter);
    type.Field("additive", &ParticleSystem::additive);
    type.Field("onTop", &ParticleSystem::onTop);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
    type.Method("Emit", &ParticleSystem::Emit);
}

// Particles left from an earlier run stay. Effects that are disabled or still emitting are passed
// over, so a second call does not restart their time.
void ParticleSystem::Play() {
    ForEachEffect(GetObject(), [](ParticleSystem& effect) {
        if (!effect.IsActiveAndEnabled() || effect._simulation.IsEmitting()) return;
        effect._simulation.Start();
        effect._playing = effect._awaitingStop = true;
    });
}

// Leaves `_awaitingStop` set, so Advance keeps moving the remaining particles and still runs the
// stop action after the last one.
void ParticleSystem::Stop() {
    ForEachEffect(GetObject(), [](ParticleSystem& effect) {
        effect._simulation.StopEmitting();
        effect._playing = false;
    });
}

void ParticleSystem::Clear() {
    ForEachEffect(GetObject(), [](ParticleSystem& effect) { effect._simulation.Clear(); });
}

void ParticleSystem::Emit(int count) {
    EmitAt(GetTransform().Position(), count);
}

// Keeps the emitter's rotation and scale and replaces only its position. Effects below are not
// touched. The stop action follows once the particles are gone, even if Play was never called.
void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
    if (!IsActiveAndEnabled()) return;
    Mat4 emitter = EmitterMatrix();
    emitter[3] = Vec4(worldSpace ? worldPosition : GetTransform().InverseTransformPoint(worldPosition), 1);
    _simulation.Emit(*this, emitter, count);
    _awaitingStop = true;
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachEffect(GetObject(), [&](const ParticleSystem& effect) {
        alive = alive || effect._simulation.IsEmitting() || effect.ParticleCount() > 0;
    });
    return alive;
}

void ParticleSystem::AppendQuads(QuadList& quads, const Mat4& worldToTarget, Vec3 right, Vec3 up,
                                 Color tint) const {
    if (ParticleCount() == 0) return;
    const AtlasRegion region = sprite ? Artwork::Current().RegionOf(sprite, SpritePixels) : AtlasRegion();
    CountInBatch(quads, region.page, ParticleCount());

    const Mat4 toTarget = worldSpace ? worldToTarget : worldToTarget * GetTransform().LocalToWorld();
    // The object's scale counts once either way: in world space Emit has already put it into the
    // size, and otherwise EmitterMatrix is the identity and the scale comes in here.
    const float scale = glm::length(Vec3(toTarget[0]));
    for (const Particle& particle : _simulation.Particles()) {
        // A particle with no lifetime can be drawn before the next step removes it, so the
        // division needs a guard.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        Vec2 half = Vec2(aspect, 1) * particle.size * sizeOverLife.Evaluate(life) * scale * 0.5f;
        float angle = particle.rotation * DegreesToRadians;
        // Squeezes the height as if the sprite were turning over: with flutter 1 and no rotation
        // it is edge-on at age 0.25. The particle's own angle shifts the phase.
        if (flutter != 0) half.y *= std::cos(2 * Pi * flutter * particle.age + angle);
        if (stretch > 0) {
            const Vec3 path = toTarget * Vec4(particle.velocity * stretch, 0);
            const Vec2 seen{glm::dot(path, right), glm::dot(path, up)};
            // Replaces the particle's rotation so that `along` follows the path as seen: a path to
            // the right gives -90 degrees, which turns `along` to `right`.
            angle = std::atan2(-seen.x, seen.y);
            // Half the path goes to each side of the centre, so a path 1 long makes the quad 1
            // longer.
            half.y += glm::length(seen) / 2;
        }
        const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
        const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * half.y;

        const Color color = particle.color * tint;
        const float alpha = Clamp01(color.a * alphaOverLife.Evaluate(life));
        // The colour is multiplied by alpha even when additive, so such particles still fade
        // although their stored alpha is 0.
        const auto bytes = ToBytes((color * alpha).WithAlpha(additive ? 0 : alpha));
        const Vec3 center = toTarget * Vec4(particle.position, 1);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            quads.vertices.push_back({center + across * (corner.x * 2 - 1) + along * (corner.y * 2 - 1),
                                      region.uv.min + region.uv.Size() * corner, bytes});
        }
    }
}

void ParticleSystem::Advance() {
    if (!_awaitingStop) return;
    _simulation.Step(*this, EmitterMatrix(), unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Effects below count too, so a parent that has run dry waits for its children before it
    // stops.
    if (IsAlive()) return;
    // Cleared before the stop action, so that the action runs once for each time the effect plays
    // out.
    _playing = _awaitingStop = false;
    if (stopAction == ParticleStopAction::Disable) GetObject().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) GetObject().Destroy();
}

void ParticleSystem::OnCreate() {
    _simulation.Seed(seeds->Bits());
}

void ParticleSystem::OnEnable() {
    Roster<ParticleSystem>::Join(*this);
    // This also starts active effects below, even those whose own `playOnEnable` is off.
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Leave(*this);
    // Goes to the simulation directly, as Stop and Clear would reach the effects below as well.
    // With `_awaitingStop` cleared, no stop action follows.
    _simulation.StopEmitting();
    _simulation.Clear();
    _playing = _awaitingStop = false;
}

void ParticleSystem::Draw(View& view) {
    if (_drawnElsewhere) return;
    AppendQuads(onTop ? view.overlayQuads : view.quads, Mat4{1}, view.rotation * axis::Right,
                view.rotation * axis::Up, Color::White());
}

Mat4 ParticleSystem::EmitterMatrix() const {
    // With the identity, particles are stored in the object's space, so they follow it and gravity
    // pulls along its own y axis.
    return worldSpace ? GetTransform().LocalToWorld() : Mat4{1};
}

}  // namespace engine
