#include "engine/engine_types.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_animation.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, Transform>();
    types.Add<TweenAnimation>();
}

}  // namespace engine
