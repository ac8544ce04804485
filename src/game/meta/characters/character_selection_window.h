#pragma once

#include "engine/canvas/widgets.h"
#include "game/meta/characters/character_selector_manager.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// The first-run choice: a button for each character of the line-up.
class CharacterSelectionWindow final : public WindowBase {
public:
    static void Describe(Type<CharacterSelectionWindow>& type);

    void SetCharactersSelections(const CharacterSelectorManager::LineUp& charactersForSelection);

private:
    /// The first button; the others are its copies. Its child "Image" takes the character's colour.
    Ref<Button> selectionButton;
};

}  // namespace game
