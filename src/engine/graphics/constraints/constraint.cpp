/*
 * Mixes the placements of weighted sources and leaves it to each kind of constraint what to take
 * from the mix. `Advance` makes the mix and calls `Apply`; the two kinds that turn their object
 * share `TurnTo`.
 */
#include "engine/graphics/constraints/constraint.h"

#include "engine/graphics/roster.h"

namespace engine {

void ConstraintSource::Describe(Type<ConstraintSource>& type) {
    type.Field("transform", &ConstraintSource::transform).Main().Required();
    type.Field("weight", &ConstraintSource::weight);
}

void Constraint::Describe(Type<Constraint>& type) {
    type.Field("sources", &Constraint::sources).Main();
    type.Field("active", &Constraint::active);
    type.Field("offset", &Constraint::offset);
    type.Field("axes", &Constraint::axes);
    type.Method("Follow", &Constraint::Follow);
}

void Constraint::RemoveSource(int index) {
    // Later sources move down by one index.
    if (index >= 0 && index < SourceCount()) sources.erase(sources.begin() + index);
}

void Constraint::Advance() {
    if (!active) return;
    Vec3 position{0};
    Quat rotation = NoRotation;
    float total = 0;
    for (const auto& [source, weight] : sources) {
        if (!source || weight <= 0) continue;
        total += weight;
        // A running mean: weights 1, 1 and 2 blend in with shares 1, 1/2 and 1/2, which leaves
        // 1/4, 1/4 and 1/2. The first share is always 1, so the starting values never show.
        position = Lerp(position, source->Position(), weight / total);
        rotation = glm::slerp(rotation, source->Rotation(), weight / total);
    }
    if (total > 0) Apply(position, rotation);
}

void Constraint::TurnTo(Quat rotation) {
    rotation *= FromEuler(offset);
    // With all axes on, the rotation skips the detour through Euler angles.
    if (axes != Vec3(1))
        rotation = FromEuler(glm::mix(GetTransform().EulerAngles(), ToEuler(rotation), axes));
    GetTransform().SetRotation(rotation);
}

void Constraint::OnEnable() {
    Roster<Constraint>::Join(*this);
}

void Constraint::OnDisable() {
    Roster<Constraint>::Leave(*this);
}

void PositionConstraint::Apply(Vec3 position, Quat /*rotation*/) {
    // An axis of 0 keeps the present coordinate, 1 takes the goal's, and 0.5 goes half of the
    // remaining way at each call.
    GetTransform().SetPosition(glm::mix(GetTransform().Position(), position + offset, axes));
}

void RotationConstraint::Apply(Vec3 /*position*/, Quat rotation) {
    TurnTo(rotation);
}

void LookAtConstraint::Apply(Vec3 position, Quat /*rotation*/) {
    TurnTo(LookRotation(position - GetTransform().Position()));
}

}  // namespace engine
