/*
 * Keeps one upgrade's labels in step with its stored level and turns clicks into purchase
 * attempts. Enabling hooks up the button and the manager's event, then fills every label once. A
 * click goes only to UpgradesManager, and the new figures come back through its OnUpgraded event,
 * so the purchase path sets no text itself. Disabling undoes both subscriptions.
 */
#include "game/economy/curve_upgrades/upgrade_ui_controller.h"

#include "game/core/numbers/string_extensions.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/curve_upgrades/upgrades_manager.h"
#include "game/ui/controls/ui_atlas_controller.h"

namespace game {

void UpgradeUIController::Describe(Type<UpgradeUIController>& type) {
    type.Field("invertAmountValue", &UpgradeUIController::invertAmountValue);
    type.Field("showAsPercent", &UpgradeUIController::showAsPercent);
    type.Field("basePercentValue", &UpgradeUIController::basePercentValue);
    type.Field("amountSubFix", &UpgradeUIController::amountSubFix);
    type.Field("priceSubFix", &UpgradeUIController::priceSubFix);
    type.Field("levelSubFix", &UpgradeUIController::levelSubFix);
    type.Field("upgradeName", &UpgradeUIController::upgradeName).Required();
    type.Field("iconSpriteName", &UpgradeUIController::iconSpriteName);
    type.Field("upgradeCurrentAmountText", &UpgradeUIController::upgradeCurrentAmountText);
    type.Field("currentUpgradePriceText", &UpgradeUIController::currentUpgradePriceText);
    type.Field("currentLevelText", &UpgradeUIController::currentLevelText);
    type.Field("iconImage", &UpgradeUIController::iconImage);
    type.Field("_buyButton", &UpgradeUIController::_buyButton).Required();
    type.Method("TryPurchase", &UpgradeUIController::TryPurchase);
    type.Method("UpdateTexts", &UpgradeUIController::UpdateTexts);
}

void UpgradeUIController::OnEnable() {
    _buyButton->onClick.AddListener({this, &UpgradeUIController::TryPurchase});
    UpgradesManager::Instance()->OnUpgraded.Add({this, &UpgradeUIController::OnUpgraded});
    // The labels may be stale from before the last disable, so they are read afresh. The getters
    // throw for an unknown key, so upgradeName has to exist in the manager's data.
    UpdateTexts();
    if (iconImage) iconImage->SetSprite(UIAtlasController::Instance()->GetSprite(iconSpriteName));
}

void UpgradeUIController::OnDisable() {
    if (_buyButton) _buyButton->onClick.RemoveAllListeners();
    // Nothing is left to unsubscribe from when no manager is returned.
    if (const auto manager = UpgradesManager::Instance()) {
        manager->OnUpgraded.Remove({this, &UpgradeUIController::OnUpgraded});
    }
}

void UpgradeUIController::TryPurchase() {
    // The result can be dropped: with this listener attached, the manager notifies after a refused
    // payment too.
    UpgradesManager::Instance()->TryPurchaseUpgrade(upgradeName);
}

void UpgradeUIController::UpdateTexts() {
    const UpgradesManager& manager = *UpgradesManager::Instance();
    SetAmountText(manager.GetUpgradeAmount(upgradeName));
    SetPriceText(manager.GetUpgradePrice(upgradeName));
    SetLevelText(manager.GetUpgradeLevel(upgradeName));
}

void UpgradeUIController::OnUpgraded(const std::string& key, float value, int level) {
    // The event reaches the listeners of all upgrades, so other keys are passed over.
    if (key != upgradeName) return;
    SetAmountText(value);
    // The event carries no price. The level is already stored by now, so this is the price of the
    // next purchase.
    SetPriceText(UpgradesManager::Instance()->GetUpgradePrice(upgradeName));
    SetLevelText(level);
}

void UpgradeUIController::SetAmountText(float value) {
    // Inversion comes before the percentage: a value of 0.8 becomes 1.25, and with a base of 1 is
    // shown as 125.
    float shown = invertAmountValue ? 1 / value : value;
    if (showAsPercent) shown = shown / basePercentValue * 100;
    Extensions::TrySetText(upgradeCurrentAmountText, StringExtensions::FormatNumber(shown) + amountSubFix);
}

void UpgradeUIController::SetPriceText(int price) {
    // Goes in front of the number, while amountSubFix goes behind it.
    Extensions::TrySetText(currentUpgradePriceText, priceSubFix + StringExtensions::FormatNumber(price));
}

void UpgradeUIController::SetLevelText(int level) {
    Extensions::TrySetText(currentLevelText, fmt::format("{} {}", levelSubFix, level));
}

}  // namespace game
