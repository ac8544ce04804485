/*
 * Builds the buttons for the first choice of a character, one for each entry of the line-up it is
 * handed. A tap raises two events in turn: the chosen ID, which the manager of the line-up listens
 * for, and then the signal that the player has tapped to begin.
 */
#include "game/meta/characters/character_selection_window.h"

#include "game/core/events/event_manager.h"
#include "game/meta/characters/character_selection_data.h"

namespace game {

namespace {

constexpr std::string_view TapToBeginPressed = "InfiniteRun/GamePlay/TapToBeginPressed";

}  // namespace

void CharacterSelectionWindow::Describe(Type<CharacterSelectionWindow>& type) {
    type.Base<WindowBase>();
    type.Field("selectionButton", &CharacterSelectionWindow::selectionButton).Required();
}

void CharacterSelectionWindow::SetCharactersSelections(
    const CharacterSelectorManager::LineUp& charactersForSelection) {
    for (int i = 0; i < std::ssize(charactersForSelection); ++i) {
        const Ref<Button> button =
            i == 0 ? selectionButton : Instantiate(selectionButton, selectionButton->GetTransform().Parent());
        // Found by position and not by ID, so the line-up must follow the roster's order.
        const Color color = CharacterSelectionData::Instance()->Item(i).SelectionColor;
        button->GetObject().FindChild("Image")->GetComponent<Image>()->SetColor(color);

        // The ID is copied into the handler, because the line-up is emptied as soon as a choice is
        // made.
        const auto choose = [id = charactersForSelection[i].first] {
            EventManager::Instance()->RaiseEvent<std::string>(events::PlayerSelectionResult, id);
            EventManager::Instance()->RaiseEvent(TapToBeginPressed);
        };
        button->onClick.AddListener({this, choose});
    }
}

}  // namespace game
