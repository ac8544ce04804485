/*
 * Decides whether an outfit is unlocked and affordable, records its purchase and wear, and gathers
 * the parts that a category shows. Ownership and wear live in the stored values under the outfit's
 * ID, not in the object, so the const methods can change them.
 */
#include "game/meta/outfits/outfit_data_so.h"

#include <fmt/ranges.h>

#include "game/core/diagnostics/debug_log.h"
#include "game/core/events/event_manager.h"
#include "game/economy/legs/legs_so.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void OutfitData::Describe(Type<OutfitData>& type) {
    type.Field("Name", &OutfitData::Name);
    type.Field("Default", &OutfitData::Default);
    type.Field("ID", &OutfitData::ID).Required();
    type.Field("DisplayName", &OutfitData::DisplayName);
    type.Field("Sprite", &OutfitData::Sprite);
    type.Field("UnlockLevel", &OutfitData::UnlockLevel);
    type.Field("Price", &OutfitData::Price);
    type.Field("SpeedMultiplier", &OutfitData::SpeedMultiplier);
    type.Field("currencyType", &OutfitData::currencyType);
    type.Field("ObjectsNames", &OutfitData::ObjectsNames);
}

// The level itself is enough: an outfit with UnlockLevel 5 opens at leg level 5. A default outfit
// skips the level check.
bool OutfitData::Unlocked() const {
    return Default || CurrentSport().LegsData->Level() >= UnlockLevel;
}

bool OutfitData::CanBuy() const {
    return Unlocked() && !Bought() &&
           CurrencyController::Instance()->GetCurrency(currencyType)->Current() >= Price;
}

// The outfit becomes owned only if the wallet reports that the price was taken.
void OutfitData::Buy() const {
    if (CurrencyController::Instance()->Substract(currencyType, Price)) SetBought(true);
}

// Stored before the event is raised, so that listeners which read Equipped() find the new state.
// Other outfits keep theirs.
void OutfitData::Equip(bool equipped) const {
    SetEquipped(equipped);
    EventManager::Instance()->RaiseEvent(events::OnChangeCharacterOutfit);
}

void OutfitDataSO::Describe(Type<OutfitDataSO>& type) {
    type.Field("Name", &OutfitDataSO::Name);
    type.Field("DisplayName", &OutfitDataSO::DisplayName);
    type.Field("Sprite", &OutfitDataSO::Sprite);
    type.Field("objects", &OutfitDataSO::objects);
}

std::vector<std::string> OutfitDataSO::GetAllPropsList() const {
    std::vector<std::string> props;
    for (const OutfitData& outfit : objects) {
        if (outfit.Equipped())
            props.insert(props.end(), outfit.ObjectsNames.begin(), outfit.ObjectsNames.end());
    }
    // Judged by parts, not outfits: an equipped outfit without ObjectsNames still leads to the
    // default. It is fixed before the fallback fills `props`, so that the log tells the two cases
    // apart.
    const bool hasEquipped = !props.empty();
    const auto fallback = std::ranges::find_if(objects, &OutfitData::Default);
    if (!hasEquipped && fallback != objects.end()) props = fallback->ObjectsNames;

    DebugLog::Info(hasEquipped ? "[ OutfitDataSO ] has equipped objects - Equipping {0}"
                               : "[ OutfitDataSO ] has no equipped objects - Equipping default {0}",
                   fmt::join(props, "|"));
    return props;
}

}  // namespace game
