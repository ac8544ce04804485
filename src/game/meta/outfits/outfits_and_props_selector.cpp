/*
 * Dresses the figure once at the start and again at each event named by `eventID`, by default the
 * one that OutfitData::Equip raises. The selected character is looked up anew each time, so a
 * switch of character needs no extra state here.
 */
#include "game/meta/outfits/outfits_and_props_selector.h"

#include "game/core/events/event_manager.h"
#include "game/meta/characters/character_selection_data.h"

namespace game {

void OutfitsAndPropsSelector::Describe(Type<OutfitsAndPropsSelector>& type) {
    type.Base<PropSelectorBase>();
    type.Field("eventID", &OutfitsAndPropsSelector::eventID);
    type.Method("LoadLastOutfit", &OutfitsAndPropsSelector::LoadLastOutfit);
}

void OutfitsAndPropsSelector::OnStart() {
    EventManager::Instance()->RegisterForEvent(eventID, {this, &OutfitsAndPropsSelector::LoadLastOutfit});
    LoadLastOutfit();
}

void OutfitsAndPropsSelector::LoadLastOutfit() const {
    Enable(CharacterSelectionData::Instance()->GetCurrentCharacter().CurrentOutfitsData());
}

}  // namespace game
