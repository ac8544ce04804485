/*
 * Picks rival recipes at random and builds the drag race's player from the asset's own templates.
 */
#include "game/race/data/race_npc_data_so.h"

#include "game/core/collections/random_picks.h"
#include "game/meta/characters/character_data.h"
#include "game/race/spawning/racer_assembly.h"

namespace game {

void RaceNPCDataSO::Describe(Type<RaceNPCDataSO>& type) {
    type.Field("RuntimeAnimatorController", &RaceNPCDataSO::RuntimeAnimatorController).Required();
    type.Field("playerTemplate", &RaceNPCDataSO::playerTemplate);
    type.Field("playerGameFeelTemplate", &RaceNPCDataSO::playerGameFeelTemplate);
    type.Field("movementSpeed", &RaceNPCDataSO::movementSpeed);
    type.Field("movementLength", &RaceNPCDataSO::movementLength);
    type.Field("springConstant", &RaceNPCDataSO::springConstant);
    type.Field("damperConstant", &RaceNPCDataSO::damperConstant);
    type.Field("npcList", &RaceNPCDataSO::npcList).Required();
}

const NPCData& RaceNPCDataSO::GetNPC() const {
    return Extensions::PickRandom(npcList);
}

Ref<SceneObject> RaceNPCDataSO::InstantiatePlayer() const {
    // A temporary CharacterData carries just the template, so this player is built by the same gym
    // method as any other character.
    CharacterData character;
    character.Template = playerTemplate;
    const Ref<SceneObject> player = character.InstantiateForGym();
    // The order is speed, length, spring, damper. All four are floats, so a swap would compile
    // unnoticed.
    MakeDragRacePlayer(*player, playerGameFeelTemplate,
                       {movementSpeed, movementLength, springConstant, damperConstant});
    return player;
}

}  // namespace game
