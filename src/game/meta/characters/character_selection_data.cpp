/*
 * Keeps the player's choice of character as a stored id and steps through the roster in a circle.
 * SetNext and SetPrevious turn that id into an index, move it and pass the new id to Set. The
 * price queries look at the bought outfits of the current character only.
 */
#include "game/meta/characters/character_selection_data.h"

namespace game {

void CharacterSelectionData::Describe(Type<CharacterSelectionData>& type) {
    using Self = CharacterSelectionData;
    type.Field("raceInputAction", &Self::raceInputAction);
    type.Field("playerGameFeelTemplate", &Self::playerGameFeelTemplate);
    type.Field("movementSpeed", &Self::movementSpeed);
    type.Field("movementLength", &Self::movementLength);
    type.Field("springConstant", &Self::springConstant);
    type.Field("damperConstant", &Self::damperConstant);
    type.Field("characters", &Self::characters).Required();
    type.Field("onCharacterSelected", &Self::onCharacterSelected);
    type.Method("Set", &Self::Set);
    type.Method("SetNext", &Self::SetNext);
    type.Method("SetPrevious", &Self::SetPrevious);
}

void CharacterSelectionData::Set(std::string_view id) const {
    Stored().SetString(keys::PlayerChacterSelection, id);
    // Raised after the id is stored, so that listeners already read the new choice.
    onCharacterSelected.Invoke();
}

void CharacterSelectionData::SetNext() const {
    const int next = SelectedIndex() + 1;
    // Wraps at the end: with three characters, index 2 leads to 3 and so back to 0. An unknown id
    // has index -1 and leads to the first.
    Set(Item(next < Count() ? next : 0).ID);
}

void CharacterSelectionData::SetPrevious() const {
    const int previous = SelectedIndex() - 1;
    // Index 0 leads to -1 and so to the last character, as does an unknown id.
    Set(Item(previous >= 0 ? previous : Count() - 1).ID);
}

int CharacterSelectionData::LastBoughtGemsPrice() const {
    const std::vector<int> prices = BoughtPrices();
    // The highest price among the bought outfits, whatever the order of purchase, or 0 when none
    // is bought.
    return prices.empty() ? 0 : std::ranges::max(prices);
}

int CharacterSelectionData::LeastBoughtGemsPrice() const {
    const std::vector<int> prices = BoughtPrices();
    return prices.empty() ? 0 : std::ranges::min(prices);
}

int CharacterSelectionData::SelectedIndex() const {
    const auto selected = std::ranges::find(characters, SelectedCharacterID(), &CharacterData::ID);
    return selected == characters.end() ? -1 : static_cast<int>(selected - characters.begin());
}

std::vector<int> CharacterSelectionData::BoughtPrices() const {
    std::vector<int> prices;
    for (const Ref<OutfitDataSO> category : GetCurrentCharacter().OutfitDataSo) {
        for (const OutfitData& outfit : category->objects) {
            if (outfit.Bought()) prices.push_back(outfit.Price);
        }
    }
    return prices;
}

}  // namespace game
