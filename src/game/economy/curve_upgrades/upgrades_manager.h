#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/economy/curve_upgrades/upgrades_data.h"

namespace game {

/// Buys the curve upgrades of its data with the wallet, and tells who listens after every try.
class UpgradesManager final : public LazySingleton<UpgradesManager> {
public:
    static void Describe(Type<UpgradesManager>& type);

    /// These need a known key, and throw for any other.
    float GetUpgradeAmount(std::string_view name) const { return Upgrade(name).GetCurrentLevelAmount(); }
    int GetUpgradePrice(std::string_view name) const { return Upgrade(name).GetCurrentUpgradePrice(); }
    int GetUpgradeLevel(std::string_view name) const { return Upgrade(name).CurrentLevel(); }
    /// 0 when there is no such key.
    float GetUpgradeValue(std::string_view key) const;

    /// Buys the upgrade when it exists, and notifies in any case, also when the payment was refused. With
    /// listeners, an unknown name throws.
    bool TryPurchaseUpgrade(std::string_view name);
    bool NewUpgradeAvailable() const { return upgradesData->CheckIfUpgradesAreAvailableForPurchase(); }
    /// Hands the upgrade's key, value and level to the listeners.
    void TriggerOnUpgradeEvent(std::string_view name);

    /// The upgrade's key, its value and its level.
    Listeners<std::string, float, int> OnUpgraded;

private:
    const UpgradesData::UpgradeTypeData& Upgrade(std::string_view name) const;

    Ref<UpgradesData> upgradesData;
};

}  // namespace game
