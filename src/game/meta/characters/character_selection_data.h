#pragma once

#include "engine/input/input_action.h"
#include "game/core/singletons/singleton_data_asset.h"
#include "game/meta/characters/character_data.h"

namespace game {

namespace keys {

/// Spelt as saved games have it.
inline constexpr std::string_view PlayerChacterSelection = "PlayerChacterSelection";

}  // namespace keys

/// The roster of characters, which one is selected, and what the race players are built with.
class CharacterSelectionData final : public SingletonDataAsset<CharacterSelectionData> {
public:
    using CharacterData = game::CharacterData;

    static void Describe(Type<CharacterSelectionData>& type);

    static std::string SelectedCharacterID() {
        return Stored().GetString(keys::PlayerChacterSelection, "MAN");
    }
    /// False only when an empty selection has been stored.
    static bool HaveSelectedCharacter() { return !SelectedCharacterID().empty(); }
    /// The first when no character has the stored ID.
    const CharacterData& GetCurrentCharacter() const { return Item(std::max(SelectedIndex(), 0)); }

    int Count() const { return static_cast<int>(characters.size()); }
    const CharacterData& Item(int index) const { return characters.at(index); }
    const std::vector<CharacterData>& Characters() const { return characters; }

    void Set(std::string_view id) const;
    void SetNext() const;
    void SetPrevious() const;

    // The highest and the lowest price among the outfits that the current character owns; 0 without any.
    int LastBoughtGemsPrice() const;
    int LeastBoughtGemsPrice() const;

    Ref<InputActions> raceInputAction;
    TemplateLoader playerGameFeelTemplate;
    // Steering by dragging.
    float movementSpeed = 10000;
    float movementLength = 4;
    float springConstant = 443.7333f;
    float damperConstant = 77.65334f;
    DesignerEvent<> onCharacterSelected;

private:
    /// -1 when no character has the stored ID.
    int SelectedIndex() const;
    std::vector<int> BoughtPrices() const;

    std::vector<CharacterData> characters;
};

}  // namespace game
