/*
 * Switches one model between body variants by showing the meshes of one and hiding those of the
 * others. Activate does the work and remembers the id, which SetAsCharacter can then store. On
 * creation the man is put on before the character becomes the main player.
 */
#include "game/meta/characters/character_selection_controller.h"

#include "engine/animation/animator.h"
#include "game/meta/characters/character_selection_data.h"

namespace game {

void SelectionData::Describe(Type<SelectionData>& type) {
    type.Field("id", &SelectionData::id).Required();
    type.Field("idleBoolParameterName", &SelectionData::idleBoolParameterName);
    type.Field("meshes", &SelectionData::meshes);
    type.Field("bones", &SelectionData::bones);
}

void SelectionData::Apply(const SceneObject& model) const {
    // Only shows meshes; hiding the other variants is left to Activate. Variants should not share
    // a mesh, since a later option's Deactivate would hide it again.
    for (const Ref<SceneObject> mesh : meshes) mesh->SetActive(true);
    for (const BonesData& bone : bones) bone.Apply();
    const Ref<Animator> animator = model.GetComponentInChildren<Animator>();
    // An empty parameter name means that the variant has no idle pose to set.
    if (animator && !idleBoolParameterName.empty()) animator->SetBool(idleBoolParameterName, true);
}

void SelectionData::Deactivate() const {
    for (const Ref<SceneObject> mesh : meshes) mesh->SetActive(false);
}

void CharacterSelectionController::Describe(Type<CharacterSelectionController>& type) {
    using Self = CharacterSelectionController;
    type.Field("selectionOptions", &Self::selectionOptions);
    type.Method("Activate", &Self::Activate);
    type.Method("ActivateMan", &Self::ActivateMan);
    type.Method("ActivateWomen", &Self::ActivateWomen);
    type.Method("ActivateSelectedCharacter", &Self::ActivateSelectedCharacter);
    type.Method("SetAsCharacter", &Self::SetAsCharacter);
}

std::string CharacterSelectionController::SelectedCharacterID() {
    return Stored().GetString(keys::PlayerChacterSelection);
}

void CharacterSelectionController::OnCreate() {
    ActivateMan();
    GetComponent<Character>()->MakeMainPlayer();
}

void CharacterSelectionController::Activate(std::string_view id) {
    // An id that matches no option hides every variant and leaves _id as it was.
    for (const SelectionData& option : selectionOptions) {
        if (option.id == id) {
            option.Apply(GetObject());
            _id = id;
        } else {
            option.Deactivate();
        }
    }
}

void CharacterSelectionController::SetAsCharacter() const {
    // Writes the same key as CharacterSelectionData::Set, but raises no event.
    Stored().SetString(keys::PlayerChacterSelection, _id);
}

}  // namespace game
