// What a player sees of the running game, and where a finger can get at it.
#pragma once

#include "engine/scene/scene_object.h"

namespace drive {

/// The active objects that a script's word means: by name or the end of the path, or else by the text of
/// their label.
std::vector<engine::Ref<engine::SceneObject>> FindTargets(std::string_view word);

/// The text of the object's label or of the first below it, without markup. Empty when there is no label.
std::optional<std::string> TextOf(const engine::SceneObject& object);

/// The part of the screen in which the object is seen: its rectangle, its collider or just its position.
/// Nothing when it is inactive, faded out, masked or off the screen. What lies in front does not matter.
std::optional<engine::Rect> SeenAt(const engine::SceneObject& object);

/// What stands in the world, off the canvases, and shows a graphic or a collider where it is seen.
std::vector<engine::Ref<engine::SceneObject>> SeenInTheWorld();

/// Whether the first is painted after the second, and so over it where they meet.
bool IsPaintedOver(const engine::SceneObject& one, const engine::SceneObject& other);

/// A screen point at which the object is seen and nothing in front of it would take a press.
std::optional<engine::Vec2> PressPoint(const engine::SceneObject& object);

/// Why `PressPoint` finds none, to follow the object's name in a message.
std::string WhyOutOfReach(const engine::SceneObject& object);

/// The controls and colliders that would answer a press now.
std::vector<engine::Ref<engine::SceneObject>> PressableObjects();

/// A line for each control, graphic and collider that is seen, under the names of the objects above it.
std::string DescribeScreen();

}  // namespace drive
