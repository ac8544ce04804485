/*
 * Each frame first ends the press under way if its finger has lifted or is gone, then starts a new
 * one if the pointer has just gone down outside the canvas. `_pressed` holds the collider in
 * between, so the release goes to where the press began, wherever the finger is by then.
 */
#include "engine/physics/collider_presses.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float Reach = 1000;
constexpr std::size_t MostHits = 32;

Ref<Collider> SeenThrough(const Camera& camera, Vec2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    std::array<CastHit, MostHits> buffer;
    // Hits come nearest first, so the first that listens wins. Those in front that do not listen
    // let the press through, but they use up places in the buffer.
    for (const CastHit& hit :
         Physics::RaycastAll(ray.origin, ray.direction, Reach, buffer, {camera.CullingMask()})) {
        bool listens = false;
        PhysicsWorld::ForEachListener<PressListener>(*hit.collider, [&](PressListener&) { listens = true; });
        if (listens) return hit.collider;
    }
    return {};
}

}  // namespace

Ref<Collider> ColliderPresses::ColliderAt(Vec2 screenPoint) {
    Ref<Collider> found;
    int foundDepth = 0;
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera->RenderTexture() != 0 || !camera->PixelRect().Contains(screenPoint)) continue;
        // At equal depth the later camera wins. A camera that finds no listener leaves `found`
        // alone, so one below it can still answer.
        if (found && camera->Depth() < foundDepth) continue;
        if (const Ref<Collider> collider = SeenThrough(*camera, screenPoint)) {
            found = collider;
            foundDepth = camera->Depth();
        }
    }
    return found;
}

void ColliderPresses::Update() {
    const std::span<const Touch> touches = Input::Touches();
    const auto held = std::ranges::find(touches, _finger, &Touch::finger);
    if (_pressed && (held == touches.end() || !held->IsDown())) {
        PhysicsWorld::ForEachListener<PressListener>(*std::exchange(_pressed, {}),
                                                     std::mem_fn(&PressListener::OnRelease));
    }

    if (!Input::PointerWentDown() || touches.front().beganOnCanvas) return;
    _finger = touches.front().finger;
    _pressed = ColliderAt(touches.front().position);
    if (_pressed)
        PhysicsWorld::ForEachListener<PressListener>(*_pressed, std::mem_fn(&PressListener::OnPress));
}

}  // namespace engine
