/*
 * Waits for the start of play and then enables the listed components. It is subscribed from
 * `OnCreate` to `OnDestroy`, and the list must be filled before `StartGamePlay` is raised.
 */
#include "game/race/racers/race_start_enabler.h"

#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"

namespace game {
namespace {

// Climbs the chain of base types, so `RaceCharacter` also matches an `NPCRaceCharacter`.
bool IsOfClass(const Component& component, std::string_view name) {
    const TypeInfo* type = &component.GetType();
    while (type && type->name != name) type = type->base;
    return type != nullptr;
}

}  // namespace

void RaceStartEnabler::Describe(Type<RaceStartEnabler>& type) {
    type.Field("_components", &RaceStartEnabler::_components);
}

void RaceStartEnabler::OnCreate() {
    EventManager::Instance()->RegisterForEvent(events::StartGamePlay,
                                               {this, &RaceStartEnabler::EnableComponents});
}

void RaceStartEnabler::OnDestroy() {
    EventManager::UnRegisterForEvent(events::StartGamePlay, {this, &RaceStartEnabler::EnableComponents});
}

void RaceStartEnabler::EnableComponents() const {
    const auto components = GetObject().GetComponentsInChildren<Component>();
    // The order of the list is the order of enabling. A name without a match is logged, and the
    // names after it are still handled.
    for (const std::string& name : _components) {
        const auto found =
            std::ranges::find_if(components, [&](Ref<Component> part) { return IsOfClass(*part, name); });
        if (found == components.end()) {
            Log::Error("Component not found: " + name);
        } else {
            (*found)->SetEnabled(true);
        }
    }
}

}  // namespace game
