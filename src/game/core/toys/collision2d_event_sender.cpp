/*
 * Finds a receiver by walking up from its own object, then passes collisions on to it.
 */
#include "game/core/toys/collision2d_event_sender.h"

namespace game {

void Collision2DEventSender::OnCreate() {
    for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
        // The walk does not stop at a match, so a higher receiver replaces a lower one.
        if (const auto receiver = object->GetComponent<ICollision2DEventReceiver>()) _receiver = receiver;
    }
}

void Collision2DEventSender::Register(Ref<ICollision2DEventReceiver> receiver) {
    if (receiver) _receiver = receiver;
}

void Collision2DEventSender::OnCollisionEnter2D(const Collision2D& collision) {
    // Two objects without a parent also compare equal here and are left out.
    if (collision.collider->GetObject().Parent() == GetObject().Parent()) return;
    _receiver->CollisionEnter2D(collision, GetTransform());
}

}  // namespace game
