/*
 * Casts a ray straight down from the object each frame and lays the shadow where it hits a layer
 * of the mask. OnStart must come first: it takes the shadow's own colour and scale, from which
 * OnUpdate derives each new value, so that changes never pile up from frame to frame.
 */
#include "game/core/scene_helpers/blobl_shadow_controller.h"

#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr float Reach = 100;
// Keeps the shadow just off the surface, as two faces in one plane would flicker.
constexpr float Lift = 0.01f;
constexpr float FadedHeight = 6;

}  // namespace

void BloblShadowController::Describe(Type<BloblShadowController>& type) {
    type.Field("shadowObject", &BloblShadowController::shadowObject).Required();
    type.Field("minScale", &BloblShadowController::minScale);
    type.Field("maxScale", &BloblShadowController::maxScale);
    type.Field("MaxHeightColor", &BloblShadowController::MaxHeightColor);
    type.Field("layerMask", &BloblShadowController::layerMask).Required();
}

void BloblShadowController::OnStart() {
    meshRenderer = shadowObject->GetObject().GetComponentInChildren<MeshRenderer>();
    originalColor = meshRenderer->GetColor();
    refernceScale = shadowObject->LocalScale().x;
}

void BloblShadowController::OnUpdate() {
    const auto hit = Physics::Raycast(GetTransform().Position(), -axis::Up, Reach, {.layers = layerMask});
    // A miss changes the colour alone; the next hit sets place, size, tilt and colour anew.
    if (!hit) return meshRenderer->SetColor(Color::Clear());
    // The shadow lies in its own x and z.
    const float size = refernceScale * Lerp(minScale, maxScale, hit->distance);
    // The distance itself is the blend factor: with the default scales 1 and 1.5, ground 0.5 below
    // gives 1.25 times the starting size.
    shadowObject->SetLocalScale({size, 1, size});
    shadowObject->SetPosition(hit->point + axis::Up * Lift);
    shadowObject->SetRotation(Quat(axis::Up, hit->normal));
    meshRenderer->SetColor(Lerp(originalColor, MaxHeightColor, hit->distance / FadedHeight));
}

}  // namespace game
