/*
 * Turns a runner into a racer by adding and tuning components. The player of the drag race gets a
 * capsule, a body and dragging. A racer with jumps gets its movement, character and animator in a
 * disabled state, together with a `RaceStartEnabler` that wakes them by name, while its
 * `Character` is switched off.
 */
#include "game/race/spawning/racer_assembly.h"

#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/racers/npc_race_character.h"
#include "game/race/racers/race_character_animator.h"
#include "game/race/racers/race_start_enabler.h"
#include "game/race/steering/character_draggin.h"
#include "game/running/runner/character.h"

namespace game {
namespace {

template <class T>
T& AddDisabled(SceneObject& object) {
    return *object.AddComponent<T>([](T& component) { component.SetEnabled(false); });
}

void AddMovement(SceneObject& racer, Transform& figure) {
    CharacterMovement& movement = AddDisabled<CharacterMovement>(racer);
    movement.rootTransform = figure;
    movement.SetDimensions(0.5f, 2);
    movement.slopeLimit = 45;
    movement.stepOffset = 0.45f;
    movement.perchOffset = 0.5f;
    movement.perchAdditionalHeight = 0.4f;
    movement.enablePhysicsInteraction = true;
    movement.pushForceScale = 1;
    movement.impartPlatformMovement = true;
    movement.impartPlatformRotation = true;
}

void Tune(RaceCharacter& character, float speed) {
    character.rotationMode = RotationMode::OrientToMovement;
    character.rotationRate = 100;
    // Also the pace against which `RaceCharacterAnimator` measures the running animation.
    character.maxWalkSpeed = speed;
    character.maxAcceleration = 800;
    character.sprintSpeedModifier = 2;
    character.jumpWhileCrouching = true;
    character.jumpMaxCount = 3;
    character.jumpImpulse = 10;
    character.gravity = {0, -19.62f, 0};
    character.gravityScale = 2;
    character.brakingDecelerationFalling = 0.1f;
}

}  // namespace

void AddRacerCapsule(SceneObject& racer, float radius, float height) {
    CapsuleCollider& capsule = *racer.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    // A height of 2 puts the centre at 1, so the capsule reaches from 0 to 2.
    capsule.SetCenter(axis::Up * (height / 2));
}

void AddPlayerParts(SceneObject& player, const TemplateLoader& gameFeel) {
    gameFeel.InstantiateTemplate(player.GetTransform());
    AddRacerCapsule(player, 0.4f, 2);
}

void MakeDragRacePlayer(SceneObject& player, const TemplateLoader& gameFeel, const DragSteering& steering) {
    AddPlayerParts(player, gameFeel);
    player.AddComponent<RigidBody>()->collisionDetection = CollisionDetection::Continuous;
    CharacterDraggin& dragging = *player.AddComponent<CharacterDraggin>();
    dragging.movementSpeed = steering.movementSpeed;
    dragging.movementLength = steering.movementLength;
    dragging.springConstant = steering.springConstant;
    dragging.damperConstant = steering.damperConstant;
    player.AddComponent<CharacterSpeedMultiplier>();
}

template <class Kind>
Kind& MakeJumpingRacer(SceneObject& racer, float speed) {
    // The runner must have an animator on or below it. `RaceCharacterAnimator` has to go onto that
    // same object, since it looks for the animator beside itself.
    SceneObject& figure = racer.GetComponentInChildren<Animator>()->GetObject();
    racer.AddComponent<RigidBody>()->interpolate = true;
    figure.AddComponent<RootMotionController>();
    AddMovement(racer, figure.GetTransform());

    Kind& character = AddDisabled<Kind>(racer);
    Tune(character, speed);
    character.RaceCharacterAnimator = AddDisabled<RaceCharacterAnimator>(figure);
    character.RaceCharacterAnimator->character = character;

    // These strings are compared with type names at run time, so renaming a class means changing
    // them here.
    racer.AddComponent<RaceStartEnabler>()->SetEnableComponentList(
        {"RaceCharacterAnimator", "RaceCharacter", "CharacterMovement"});
    racer.AddComponent<CharacterSpeedMultiplier>()->shouldDisable = true;
    // It is disabled rather than removed, because the leaderboard still enters racers through
    // their `Character`.
    racer.GetComponent<Character>()->SetEnabled(false);
    return character;
}

// The body of the template is visible only in this file, so each `Kind` that is used elsewhere
// needs its line here, or linking fails.
template RaceCharacter& MakeJumpingRacer(SceneObject&, float);
template NPCRaceCharacter& MakeJumpingRacer(SceneObject&, float);

}  // namespace game
