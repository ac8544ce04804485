#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/particles/particle_simulation.h"
#include "engine/runtime/runtime.h"

namespace engine {

/// What becomes of an effect's object once it and the effects below it have played out.
enum class ParticleStopAction { None, Disable, Destroy };

/// An effect made of sprites that face the camera. Its settings can be changed at any time, and count for
/// the particles that follow. `Play`, `Stop`, `Clear` and `IsAlive` take in the effects below it too.
/// Disabling it clears it.
class ParticleSystem final : public Drawable, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    static constexpr Phase StepPhase = Phase::Particles;

    /// Emits from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    /// Adds particles at once, whether it plays or not.
    void Emit(int count);
    void EmitAt(Vec3 worldPosition, int count);

    /// From `Play` until `Stop`, or until it has played out.
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_simulation.Particles().size()); }

    void SetWorldSpace(bool value) { worldSpace = value; }
    /// Hides it from cameras, for the canvas to draw.
    void SetDrawnElsewhere(bool elsewhere) { _drawnElsewhere = elsewhere; }
    /// `worldToTarget` takes the particles to the space of `quads`, in which the unit vectors `right` and
    /// `up` span the plane that faces the viewer.
    void AppendQuads(QuadList& quads, const Mat4& worldToTarget, Vec3 right, Vec3 up, Color tint) const;

    void Advance();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(View& view) override;

    /// From the emitter to the space that the particles live in.
    Mat4 EmitterMatrix() const;

    bool playOnEnable = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool worldSpace = true;  ///< Otherwise the particles move with the object.
    bool unscaledTime = false;
    Sprite sprite;      ///< Plain rectangles without one.
    float aspect = 1;   ///< Width to height.
    float stretch = 0;  ///< Seconds of its own path along which a particle is drawn out.
    float flutter = 0;  ///< Turns to the second about its own axis, as paper does.
    bool additive = false;
    bool onTop = false;

    ParticleSimulation _simulation;
    bool _playing = false;
    bool _awaitingStop = false;
    bool _drawnElsewhere = false;
};

}  // namespace engine
