/*
 * Moves along the waypoints as the racer passes them and blends the two nearest headings into
 * Forward, which RaceCharacter can steer by.
 */
#include "game/race/racers/character_direction_follow.h"

namespace game {

void CharacterDirectionFollow::Describe(Type<CharacterDirectionFollow>& type) {
    type.Field("directionTargets", &CharacterDirectionFollow::directionTargets).Required();
}

void CharacterDirectionFollow::OnUpdate() {
    // In the racer's own space, z of 0 or less means that the next waypoint is level with it or
    // behind.
    if (GetTransform().InverseTransformPoint(Next().Position()).z <= 0)
        _currentDirectionIndex = std::min(_currentDirectionIndex + 1, LastIndex());

    const Transform& current = *CurrentDirectionTarget();
    const float stretch = glm::distance(current.Position(), Next().Position());
    const float left = glm::distance(GetTransform().Position(), Next().Position());
    // With waypoints 20 apart and 5 left to go, the blend is 0.75 of the way to the next heading.
    Forward = Lerp(current.Forward(), Next().Forward(), InverseLerp(stretch, 0, left));
}

}  // namespace game
