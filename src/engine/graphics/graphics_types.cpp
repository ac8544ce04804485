/*
 * Registers the engine's graphics classes with one TypeRegistry, grouped as cameras and
 * environment, models and surfaces, worn and tinted figures, and constraints. A further graphics
 * type joins them by being named in one of these Add calls.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/graphics/cameras/camera_rig.h"
#include "engine/graphics/constraints/constraint.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/figures/tinter.h"
#include "engine/graphics/figures/wearable.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/graphics/surfaces/mesh_renderer.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Camera, CameraRig, VirtualCamera, Environment>();
    types.Add<Model, Material, MeshRenderer, Highlight, ParticleSystem>();
    types.Add<Wearable, Tinter>();
    types.Add<PositionConstraint, RotationConstraint, LookAtConstraint>();
}

}  // namespace engine
