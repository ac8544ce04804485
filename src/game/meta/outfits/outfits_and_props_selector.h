#pragma once

#include "game/meta/outfits/outfit_data_so.h"
#include "game/meta/outfits/prop_selector_base.h"

namespace game {

/// Dresses a figure in what the selected character has equipped.
class OutfitsAndPropsSelector final : public PropSelectorBase {
public:
    static void Describe(Type<OutfitsAndPropsSelector>& type);

    void LoadLastOutfit() const;

private:
    void OnStart() override;

    std::string eventID{events::OnChangeCharacterOutfit};
};

}  // namespace game
