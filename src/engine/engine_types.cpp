#include "engine/engine_types.h"

#include "engine/scene/scene_object.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform>();
}

}  // namespace engine
