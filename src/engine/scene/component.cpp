/*
 * Passes changes to a component on to the World, which carries out enabling, destruction and
 * stepping. The default step bodies run only for a class that does not override them, and each
 * takes its component off that step's list, so an unused step costs one call.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    // The property comes first, so that a call by name enables properly while content sets the field.
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
    type.Field("enabled", &Component::_enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return fmt::format("{} ({})", GetObject().Path(), GetType().name);
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored, so setup code can disable a component without
    // triggering anything.
    if (std::exchange(_enabled, enabled) == enabled || !_created) return;
    World::Current().NoteChange();
    World::Current().Refresh(*this);
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

void Component::OnPhysicsStep() {
    World::Current().DropStep(*this, Step::Physics);
}

void Component::OnUpdate() {
    World::Current().DropStep(*this, Step::Frame);
}

void Component::OnLateUpdate() {
    World::Current().DropStep(*this, Step::Late);
}

}  // namespace engine
