/*
 * Adds the quads of particle systems to the canvas's own list, using the systems found when it was
 * created.
 */
#include "engine/canvas/graphics/canvas_particles.h"

#include "engine/canvas/drawing/painter.h"
#include "engine/graphics/particles/particle_system.h"

namespace engine {

void CanvasParticles::OnCreate() {
    _systems = GetObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    for (const Ref<ParticleSystem> system : _systems) {
        system->SetDrawnElsewhere(true);
        system->SetWorldSpace(false);
    }
}

void CanvasParticles::Paint(Painter& painter) {
    Mat4 flatten{1};
    // Clears the z column, so particles lose their depth and lie in the canvas's plane.
    flatten[2][2] = 0;
    for (const Ref<ParticleSystem> system : _systems) {
        // A system may have been destroyed since creation.
        if (system) system->AppendQuads(painter.List(), flatten, axis::Right, axis::Up, painter.tint * color);
    }
}

}  // namespace engine
