#pragma once

#include "engine/math/curve.h"
#include "game/game.h"

namespace game {

/// Upgrades whose value and price follow designer curves over their level. A level lives in the
/// stored settings under the upgrade's key; the curves are read at level / `maxUpgradeLevels`, and on
/// past 1, since nothing stops the level there.
class UpgradesData final : public DataAsset {
public:
    struct UpgradeTypeData {
        static void Describe(Type<UpgradeTypeData>& type);

        /// Starts at 0. Written without a flush.
        int CurrentLevel() const { return Stored().GetInt(levelKey, 0); }
        void SetCurrentLevel(int level) const { Stored().SetInt(levelKey, level); }
        const std::string& LevelKey() const { return levelKey; }

        float GetCurrentLevelAmount() const;
        int GetCurrentUpgradePrice() const;
        /// Pays the price from the wallet in `CurrencyType`; false, with nothing changed, when it refuses.
        bool PurchaseUpgrade() const;
        /// One level up, for nothing.
        void Upgrade() const { SetCurrentLevel(CurrentLevel() + 1); }

        /// The stored key of the level, and the upgrade's identity.
        std::string levelKey;
        std::string name;
        /// The value is rounded, halves to even.
        bool isInteger = false;
        Curve amountCurve;
        Curve upgradePriceCurve;
        /// The level at which the curves are read at 1.
        int maxUpgradeLevels = 0;
        /// A kind of currency, by its class name.
        std::string CurrencyType = "Cash";

    private:
        float Progress() const {
            return static_cast<float>(CurrentLevel()) / static_cast<float>(maxUpgradeLevels);
        }
    };

    static void Describe(Type<UpgradesData>& type);

    bool UpgradeExists(std::string_view key) const { return GetUpgrade(key) != nullptr; }
    /// By level key; the first entry of a key counts.
    const std::map<std::string, const UpgradeTypeData*, std::less<>>& GetUpgrades() const {
        return _upgradeKeynameDictionary;
    }
    /// Null when there is no such key.
    const UpgradeTypeData* GetUpgrade(std::string_view key) const;
    /// False when there is no such key.
    bool PurchaseUpgradeForKey(std::string_view key) const;
    /// 0 when there is no such key.
    int GetCarWeaponUpgradePrice(std::string_view key) const;
    /// Whether the balance of its currency covers some upgrade's price.
    bool CheckIfUpgradesAreAvailableForPurchase() const;

    void AfterLoad();

private:
    std::vector<UpgradeTypeData> upgradeDataList;

    std::map<std::string, const UpgradeTypeData*, std::less<>> _upgradeKeynameDictionary;
};

}  // namespace game
