/*
 * Builds a character's object for each kind of scene and answers questions about its outfits and
 * animations. The builders are layered: InstantiateForGym strips the endless runner down to a
 * standing figure, and both race builders add their own player parts to that figure. A change to
 * the gym figure therefore reaches the races too. The race settings come from the shared roster
 * and the race data.
 */
#include "game/meta/characters/character_data.h"

#include "game/core/events/event_listeners.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/race/data/race_data_so.h"
#include "game/race/racers/race_character.h"
#include "game/race/spawning/racer_assembly.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {

void CharacterData::SportAnimatorController::Describe(Type<SportAnimatorController>& type) {
    type.Field("SportID", &SportAnimatorController::SportID).Required();
    type.Field("AnimatorController", &SportAnimatorController::AnimatorController).Required();
}

void CharacterData::Describe(Type<CharacterData>& type) {
    type.Field("ID", &CharacterData::ID).Required();
    type.Field("IdleBoolParameterName", &CharacterData::IdleBoolParameterName);
    type.Field("Template", &CharacterData::Template).Required();
    type.Field("SelectionColor", &CharacterData::SelectionColor);
    type.Field("AnimatorControllers", &CharacterData::AnimatorControllers).Required();
    // Not required, so a character may have no outfits, and CurrentOutfitsData then returns an
    // empty list.
    type.Field("OutfitDataSo", &CharacterData::OutfitDataSo);
}

std::vector<std::string> CharacterData::CurrentOutfitsData() const {
    std::vector<std::string> props;
    // The parts keep the order of the categories, and duplicates are not removed.
    for (const Ref<OutfitDataSO> category : OutfitDataSo)
        std::ranges::move(category->GetAllPropsList(), std::back_inserter(props));
    return props;
}

Ref<AnimatorController> CharacterData::GetSportAnimatorController(std::string_view sportID) const {
    for (const SportAnimatorController& row : AnimatorControllers) {
        if (row.SportID == sportID) return row.AnimatorController;
    }
    // The fallback needs at least one row; with an empty list, at() throws std::out_of_range.
    return AnimatorControllers.at(0).AnimatorController;
}

Ref<SceneObject> CharacterData::InstantiateForGym() const {
    const Ref<SceneObject> figure = Instantiate();
    // This part and the next are optional, so a template without them passes unchanged. Only the
    // first one found is switched off.
    if (const auto payoutTexts = figure->GetComponentInChildren<StringEventListener>())
        payoutTexts->GetObject().SetActive(false);
    if (const auto tracker = figure->GetComponentInChildren<CheckPointsController>()) {
        tracker->disabled = true;
        tracker->DestroyComponent();
    }
    // Character is not optional: the template must carry it. A zero direction keeps the figure
    // from running off.
    figure->GetComponent<Character>()->Direction = Vec3(0);
    return figure;
}

Ref<SceneObject> CharacterData::InstantiateForOldRace() const {
    const CharacterSelectionData& roster = *CharacterSelectionData::Instance();
    const Ref<SceneObject> player = InstantiateForGym();
    // The four numbers are passed by position, so their order here must match the parameter that
    // receives them.
    MakeDragRacePlayer(
        *player, roster.playerGameFeelTemplate,
        {roster.movementSpeed, roster.movementLength, roster.springConstant, roster.damperConstant});
    return player;
}

Ref<SceneObject> CharacterData::InstantiateForRaceWithJumps() const {
    const CharacterSelectionData& roster = *CharacterSelectionData::Instance();
    const Ref<SceneObject> player = InstantiateForGym();
    AddPlayerParts(*player, roster.playerGameFeelTemplate);
    // The speed is read once, while the player is being built.
    RaceCharacter& racer = MakeJumpingRacer<RaceCharacter>(*player, RaceDataSO::Instance()->PlayerSpeed());
    racer.inputActions = roster.raceInputAction;
    // Belongs to the runner that the figure was made from; it is disabled here because the racer
    // was given its own speed above.
    player->GetComponent<PlayerSpeedController>()->SetEnabled(false);
    return player;
}

}  // namespace game
