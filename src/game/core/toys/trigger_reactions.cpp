/*
 * Changes the bodies that touch a trigger: one component sets gravity and drag on entry, the other
 * pushes for as long as the contact lasts. Colliders without a body are ignored.
 */
#include "game/core/toys/trigger_reactions.h"

namespace game {

void GravityChanger::Describe(Type<GravityChanger>& type) {
    type.Field("gravityScale", &GravityChanger::gravityScale);
    type.Field("drag", &GravityChanger::drag);
}

void GravityChanger::OnTriggerEnter2D(Collider2D& other) {
    const Ref<Rigidbody2D> body = other.AttachedRigidbody();
    if (!body) return;
    body->SetGravityScale(gravityScale);
    body->SetDrag(drag);
}

void GravityChanger::OnTriggerExit2D(Collider2D& other) {
    // Sets the scale to 1, not to what the body had before it entered.
    if (const Ref<Rigidbody2D> body = other.AttachedRigidbody()) body->SetGravityScale(1);
}

void Rigidbody2DPusher::Describe(Type<Rigidbody2DPusher>& type) {
    type.Field("forceMagnitude", &Rigidbody2DPusher::forceMagnitude);
    type.Field("forceDirection", &Rigidbody2DPusher::forceDirection);
}

void Rigidbody2DPusher::OnTriggerStay2D(Collider2D& other) {
    if (const Ref<Rigidbody2D> body = other.AttachedRigidbody()) {
        // Multiplying by the mass gives light and heavy bodies the same acceleration: a magnitude
        // of 60 along a unit direction makes it 2.
        body->AddForce(forceDirection * forceMagnitude * body->Mass() / 30.0f);
    }
}

}  // namespace game
