#pragma once

#include "game/core/singletons/template_loader.h"

namespace game {

class RaceCharacter;

// The parts that turn a runner into a racer, shared by the builders of the player and of the bots.

/// What the builders take from their data asset for the player of the drag race.
struct DragSteering {
    float movementSpeed = 0;
    float movementLength = 0;
    float springConstant = 0;
    float damperConstant = 0;
};

/// Standing on the object's origin.
void AddRacerCapsule(SceneObject& racer, float radius, float height);
/// The player's effects and capsule.
void AddPlayerParts(SceneObject& player, const TemplateLoader& gameFeel);
/// Makes a figure that stands still the player of the drag race.
void MakeDragRacePlayer(SceneObject& player, const TemplateLoader& gameFeel, const DragSteering& steering);
/// Makes a runner a racer of the race with jumps, all switched off until the start. `Kind` is `RaceCharacter`
/// or `NPCRaceCharacter`. From here on its `Character` only stands for it in the standings.
template <class Kind>
Kind& MakeJumpingRacer(SceneObject& racer, float speed);

}  // namespace game
