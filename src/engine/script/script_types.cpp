/*
 * Adds the trigger type to the registry, then passes the registry to each group of script nodes.
 */
#include "engine/script/script_types.h"

#include "engine/script/trigger.h"

namespace engine {

void RegisterScriptTypes(TypeRegistry& types) {
    types.Add<Trigger>();
    RegisterTriggerEvents(types);
    RegisterFlowInstructions(types);
    RegisterObjectInstructions(types);
    RegisterConditions(types);
    RegisterValueSources(types);
}

}  // namespace engine
