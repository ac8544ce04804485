// What the local kit puts on the screen: templates from "Kit/", each on a canvas of its own over the
// game. They outlive scenes and run on real time.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace platform {

engine::Ref<engine::SceneObject> OpenCard(std::string_view name);

/// Plays the `number`th of the kit's adverts for three seconds, or until the player closes it. Then the
/// card goes, and `ended` hears on the main thread whether it was seen to the end.
engine::Ref<engine::SceneObject> PlayAdvert(int number, bool rewarded, std::function<void(bool seen)> ended);

}  // namespace platform
