/*
 * Stands between the upgrade data and those who show or apply it. Lookups read the data live, and
 * a purchase attempt ends in a notification that carries the state after it.
 */
#include "game/economy/curve_upgrades/upgrades_manager.h"

namespace game {

void UpgradesManager::Describe(Type<UpgradesManager>& type) {
    type.Field("upgradesData", &UpgradesManager::upgradesData).Required();
    type.Method("TryPurchaseUpgrade", &UpgradesManager::TryPurchaseUpgrade);
    type.Method("TriggerOnUpgradeEvent", &UpgradesManager::TriggerOnUpgradeEvent);
}

const UpgradesData::UpgradeTypeData& UpgradesManager::Upgrade(std::string_view name) const {
    const UpgradesData::UpgradeTypeData* upgrade = upgradesData->GetUpgrade(name);
    if (!upgrade) throw std::out_of_range(fmt::format("there is no upgrade with the key '{}'", name));
    return *upgrade;
}

float UpgradesManager::GetUpgradeValue(std::string_view key) const {
    const UpgradesData::UpgradeTypeData* upgrade = upgradesData->GetUpgrade(key);
    // Lenient, unlike Upgrade, so that callers can ask for keys that may not exist.
    return upgrade ? upgrade->GetCurrentLevelAmount() : 0;
}

bool UpgradesManager::TryPurchaseUpgrade(std::string_view name) {
    const bool bought = upgradesData->UpgradeExists(name) && upgradesData->PurchaseUpgradeForKey(name);
    // Must follow the purchase, so that listeners get the new level; after a refusal they get the
    // unchanged one.
    TriggerOnUpgradeEvent(name);
    return bought;
}

void UpgradesManager::TriggerOnUpgradeEvent(std::string_view name) {
    // Returning here also skips the lookups below, which throw for an unknown name.
    if (OnUpgraded.IsEmpty()) return;
    OnUpgraded.Invoke(std::string(name), GetUpgradeAmount(name), GetUpgradeLevel(name));
}

}  // namespace game
