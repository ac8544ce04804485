#pragma once

#include "game/core/singletons/singleton_data_asset.h"
#include "game/economy/upgrades/upgrade_data.h"
#include "game/services/ads/ad_names.h"

namespace game {

/// All the permanent upgrades, and the two ways of buying one. An upgrade is asked for by its class or
/// by that class's name; one that does not exist counts as maxed out at level 1.
class IdleUpgradesData final : public SingletonDataAsset<IdleUpgradesData> {
public:
    using UpgradeData = game::UpgradeData;

    static void Describe(Type<IdleUpgradesData>& type);

    template <class T>
    Ref<T> GetUpgrade() const {
        for (const auto& upgrade : upgrades) {
            if (auto* match = dynamic_cast<T*>(upgrade.get())) return match;
        }
        return {};
    }
    Ref<UpgradeData> GetUpgrade(std::string_view upgradeType) const;

    bool IsMaxedOut(std::string_view upgradeType) const;
    int GetDisplayLevel(std::string_view upgradeType) const;
    std::string GetCostString(std::string_view upgradeType) const;
    /// Looks at the balance only, not at the maximum.
    bool CanBuyUpgrade(std::string_view upgradeType, std::string_view currencyType) const;
    bool TryIncreaseLevel(std::string_view upgradeType, std::string_view currencyType) const;
    /// Shows a video and, if it is earned, raises the level for nothing and whatever the maximum. Without
    /// a video to show, neither handler runs.
    void TryIncreaseLevelByRV(Handler<> success, Handler<> closed, RewardedVideoName placement,
                              std::string_view upgradeType);

    std::string MaxText = "MAX";

private:
    std::vector<std::unique_ptr<UpgradeData>> upgrades;
    std::string currencyPrefix;
};

}  // namespace game
