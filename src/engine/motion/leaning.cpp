/*
 * Each late update turns the sideways speed since the last one into a roll of the figure, eased
 * over time.
 */
#include "engine/motion/leaning.h"

#include "engine/animation/animator.h"
#include "engine/runtime/time.h"

namespace engine {

void Leaning::Describe(Type<Leaning>& type) {
    type.Field("figure", &Leaning::figure);
    type.Field("strafeSway", &Leaning::strafeSway);
    type.Field("maxLean", &Leaning::maxLean);
    type.Field("stiffness", &Leaning::stiffness);
}

void Leaning::OnStart() {
    if (!figure) figure = GetObject().Parent()->GetComponentInChildren<Animator>()->GetTransform();
    _lastPosition = GetTransform().Position();
}

void Leaning::OnLateUpdate() {
    // The speed below divides by this.
    if (Time::Delta() == 0) return;

    const Vec3 position = GetTransform().Position();
    const float sideways = (position.x - std::exchange(_lastPosition, position).x) / Time::Delta();
    // At 4 metres a second a sway of 2.5 aims for 10 degrees; from 8 on, a `maxLean` of 20 holds
    // it.
    _lean = Lerp(_lean, Clamp(sideways * strafeSway, -maxLean, maxLean), stiffness * Time::Delta());
    figure->SetLocalEulerAngles({0, 0, -_lean});
}

}  // namespace engine
