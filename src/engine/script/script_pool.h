#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// The scripts' object pool. It hands out an active instance of `original`: an earlier one that has been
/// deactivated since, or else a new one at the top of the active scene. The instances end with their scene.
///
/// With `seconds` above 0, the instance is deactivated after that much game time.
Ref<SceneObject> TakeFromScriptPool(Ref<SceneObject> original, float seconds = 0);
/// The same, placed in the world before it is activated.
Ref<SceneObject> TakeFromScriptPool(Ref<SceneObject> original, Vec3 position, Quat rotation,
                                    float seconds = 0);

}  // namespace engine
