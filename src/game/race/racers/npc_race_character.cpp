/*
 * Steers a bot towards a random x position, drawn anew whenever a random timer runs out. The timer
 * starts at 0, so the first update already picks one.
 */
#include "game/race/racers/npc_race_character.h"

namespace game {
namespace {

constexpr float HardestSteering = 0.5f;

}  // namespace

void NPCRaceCharacter::Describe(Type<NPCRaceCharacter>& type) {
    type.Base<RaceCharacter>();
    type.Field("minMaxXMovement", &NPCRaceCharacter::minMaxXMovement);
    type.Field("movementTimeInterval", &NPCRaceCharacter::movementTimeInterval);
}

void NPCRaceCharacter::OnUpdate() {
    GetMovementInputX();
    RaceCharacter::OnUpdate();
}

void NPCRaceCharacter::GetMovementInputX() {
    _selectionTime -= Time::Delta();
    if (_selectionTime > 0) return;
    _selectedXMovement = Random().Range(minMaxXMovement.x, minMaxXMovement.y);
    _selectionTime = Random().Range(movementTimeInterval.x, movementTimeInterval.y);
}

Vec2 NPCRaceCharacter::GetMovementInput() const {
    // At x = 1 with a line at 3, the offset of 2 is cut to 0.5. Closer than 0.5, the offset itself
    // is used, so the bot eases onto its line.
    return Steering(_selectedXMovement - GetTransform().Position().x, HardestSteering);
}

}  // namespace game
