/*
 * Declares the function that puts the graphics types into a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace engine
