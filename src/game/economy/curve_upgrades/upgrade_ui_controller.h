#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// The buy button of one curve upgrade, with its value, price and level. While enabled it buys on a
/// click and follows the notifications of its upgrade.
class UpgradeUIController final : public Component {
public:
    static void Describe(Type<UpgradeUIController>& type);

    void TryPurchase();
    void UpdateTexts();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnUpgraded(const std::string& key, float value, int level);
    void SetAmountText(float value);
    void SetPriceText(int price);
    void SetLevelText(int level);

    /// Shows 1 / value.
    bool invertAmountValue = false;
    /// Shows the value as a percentage of `basePercentValue`.
    bool showAsPercent = false;
    float basePercentValue = 1;
    std::string amountSubFix;
    std::string priceSubFix = "$";
    std::string levelSubFix = "Lv";
    /// The upgrade's level key.
    std::string upgradeName;
    /// In the interface's atlas.
    std::string iconSpriteName;
    Ref<RichText> upgradeCurrentAmountText;
    Ref<RichText> currentUpgradePriceText;
    Ref<RichText> currentLevelText;
    Ref<Image> iconImage;
    Ref<Button> _buyButton;
};

}  // namespace game
