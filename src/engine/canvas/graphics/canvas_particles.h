#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace engine {

class ParticleSystem;

/// Paints the particle systems on and below its object into the canvas, at its place in the order and
/// regardless of masks. Their particles move with them, in their own units, so the object's scale is the
/// canvas units to one of their metres. `ParticleSystem::EmitAt` takes a screen point.
class CanvasParticles final : public Graphic {
public:
    void Paint(Painter& painter) override;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace engine
