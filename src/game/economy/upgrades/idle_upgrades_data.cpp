/*
 * Finds upgrades by kind, quotes their cost and raises their level, for currency or for a rewarded
 * video. Levels and costs belong to the `UpgradeData` objects; this asset only passes requests on
 * to them. An unknown kind makes `GetUpgrade` return an empty reference, and each caller turns
 * that into a harmless answer of its own.
 */
#include "game/economy/upgrades/idle_upgrades_data.h"

#include "game/economy/wallet/currency_controller.h"
#include "game/services/ads/ads_manager.h"

namespace game {

void IdleUpgradesData::Describe(Type<IdleUpgradesData>& type) {
    type.Field("MaxText", &IdleUpgradesData::MaxText);
    type.Field("upgrades", &IdleUpgradesData::upgrades);
    type.Field("currencyPrefix", &IdleUpgradesData::currencyPrefix);
}

Ref<UpgradeData> IdleUpgradesData::GetUpgrade(std::string_view upgradeType) const {
    for (const auto& upgrade : upgrades) {
        // If two entries share a kind, the first in the list wins and the other is not reached.
        if (upgrade->Kind() == upgradeType) return *upgrade;
    }
    return {};
}

bool IdleUpgradesData::IsMaxedOut(std::string_view upgradeType) const {
    const Ref<UpgradeData> upgrade = GetUpgrade(upgradeType);
    // An unknown kind counts as maxed out, so that it is not presented as something to buy.
    return !upgrade || upgrade->IsMaxedOut();
}

int IdleUpgradesData::GetDisplayLevel(std::string_view upgradeType) const {
    const Ref<UpgradeData> upgrade = GetUpgrade(upgradeType);
    return upgrade ? upgrade->CurrentLevelDisplay() : 1;
}

std::string IdleUpgradesData::GetCostString(std::string_view upgradeType) const {
    const Ref<UpgradeData> upgrade = GetUpgrade(upgradeType);
    if (!upgrade) return {};
    // The maximum is checked first, so no cost is asked for once there is no further level.
    return upgrade->IsMaxedOut() ? MaxText : currencyPrefix + std::to_string(upgrade->GetCost());
}

bool IdleUpgradesData::CanBuyUpgrade(std::string_view upgradeType, std::string_view currencyType) const {
    const Ref<UpgradeData> upgrade = GetUpgrade(upgradeType);
    // Exactly enough will do: 100 in the wallet covers a cost of 100. The maximum plays no part in
    // this answer, so `TryIncreaseLevel` checks it separately.
    return upgrade &&
           CurrencyController::Instance()->GetCurrency(currencyType)->Current() >= upgrade->GetCost();
}

bool IdleUpgradesData::TryIncreaseLevel(std::string_view upgradeType, std::string_view currencyType) const {
    if (!CanBuyUpgrade(upgradeType, currencyType) || IsMaxedOut(upgradeType)) return false;
    const Ref<UpgradeData> upgrade = GetUpgrade(upgradeType);
    // The cost is taken before the level goes up, so the player pays the price that was just
    // checked.
    CurrencyController::Instance()->Substract(currencyType, upgrade->GetCost());
    upgrade->IncreaseLevel();
    return true;
}

void IdleUpgradesData::TryIncreaseLevelByRV(Handler<> success, Handler<> closed, RewardedVideoName placement,
                                            std::string_view upgradeType) {
    // Without a video, neither handler is called.
    if (!AdsManager::RewardedVideoAvailable()) return;
    // The handler keeps its own upgrade reference and `success`, as it can run after this method
    // has returned. For an unknown kind no level rises, yet `success` is still called.
    const auto reward = [upgrade = GetUpgrade(upgradeType), success = std::move(success)] {
        if (upgrade) upgrade->IncreaseLevel();
        success();
    };
    AdsManager::Instance()->ShowRewardedAd({this, reward}, std::move(closed), placement);
}

}  // namespace game
