#pragma once

namespace engine {

class TypeRegistry;

/// The trigger and the general nodes. Only content uses these nodes, so they have no headers of their own.
void RegisterScriptTypes(TypeRegistry& types);

void RegisterTriggerEvents(TypeRegistry& types);
void RegisterFlowInstructions(TypeRegistry& types);
void RegisterObjectInstructions(TypeRegistry& types);
void RegisterConditions(TypeRegistry& types);
void RegisterValueSources(TypeRegistry& types);

}  // namespace engine
