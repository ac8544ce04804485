/*
 * Turns a stored level into a value and a price, and sells the next level through the wallet. Both
 * curves are read at the same progress, so one purchase moves value and price together. AfterLoad
 * has to run before any lookup by key, because those lookups go through the index it builds, while
 * the affordability check walks the list itself.
 */
#include "game/economy/curve_upgrades/upgrades_data.h"

#include "game/economy/wallet/currency_controller.h"

namespace game {

void UpgradesData::UpgradeTypeData::Describe(Type<UpgradeTypeData>& type) {
    type.Field("levelKey", &UpgradeTypeData::levelKey);
    type.Field("name", &UpgradeTypeData::name);
    type.Field("isInteger", &UpgradeTypeData::isInteger);
    type.Field("amountCurve", &UpgradeTypeData::amountCurve);
    type.Field("upgradePriceCurve", &UpgradeTypeData::upgradePriceCurve);
    type.Field("maxUpgradeLevels", &UpgradeTypeData::maxUpgradeLevels);
    type.Field("CurrencyType", &UpgradeTypeData::CurrencyType);
}

float UpgradesData::UpgradeTypeData::GetCurrentLevelAmount() const {
    const float amount = amountCurve.Evaluate(Progress());
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return isInteger ? std::nearbyint(amount) : amount;
}

int UpgradesData::UpgradeTypeData::GetCurrentUpgradePrice() const {
    // Read at the level before the purchase: at level 3 of 10 both curves are read at 0.3.
    return RoundToInt(upgradePriceCurve.Evaluate(Progress()));
}

bool UpgradesData::UpgradeTypeData::PurchaseUpgrade() const {
    // Payment comes first, at the old level's price; raising the level earlier would charge for
    // the following one.
    if (!CurrencyController::Instance()->Substract(CurrencyType, GetCurrentUpgradePrice())) return false;
    Upgrade();
    return true;
}

void UpgradesData::Describe(Type<UpgradesData>& type) {
    type.Field("upgradeDataList", &UpgradesData::upgradeDataList);
    type.Method("CheckIfUpgradesAreAvailableForPurchase",
                &UpgradesData::CheckIfUpgradesAreAvailableForPurchase);
}

void UpgradesData::AfterLoad() {
    // The index points into upgradeDataList, so it must be rebuilt whenever that list is changed
    // or moved.
    _upgradeKeynameDictionary.clear();
    for (const UpgradeTypeData& upgrade : upgradeDataList)
        _upgradeKeynameDictionary.emplace(upgrade.levelKey, &upgrade);
}

const UpgradesData::UpgradeTypeData* UpgradesData::GetUpgrade(std::string_view key) const {
    const auto found = _upgradeKeynameDictionary.find(key);
    return found == _upgradeKeynameDictionary.end() ? nullptr : found->second;
}

bool UpgradesData::PurchaseUpgradeForKey(std::string_view key) const {
    const UpgradeTypeData* upgrade = GetUpgrade(key);
    return upgrade && upgrade->PurchaseUpgrade();
}

int UpgradesData::GetCarWeaponUpgradePrice(std::string_view key) const {
    const UpgradeTypeData* upgrade = GetUpgrade(key);
    // A caller can't tell an unknown key from a price of 0 here; UpgradeExists can.
    return upgrade ? upgrade->GetCurrentUpgradePrice() : 0;
}

bool UpgradesData::CheckIfUpgradesAreAvailableForPurchase() const {
    const CurrencyController& wallet = *CurrencyController::Instance();
    // Stops at the first affordable entry and is false for an empty list. Entries at or past
    // maxUpgradeLevels count as well.
    return std::ranges::any_of(upgradeDataList, [&wallet](const UpgradeTypeData& upgrade) {
        return upgrade.GetCurrentUpgradePrice() <= wallet.GetCurrency(upgrade.CurrencyType)->Current();
    });
}

}  // namespace game
