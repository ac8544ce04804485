#pragma once

namespace engine {

class TypeRegistry;

/// Registers everything of the engine that content may name.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
