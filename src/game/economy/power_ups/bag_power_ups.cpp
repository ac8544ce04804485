/*
 * Pays a currency in one go when a bag is taken. The amount is worked out once, as the offer is
 * prepared, and kept in `_reward`, so the label on a clickable offer and the later payout agree
 * even if prices change in between. The cash and gem kinds differ only in how they find that
 * amount. Preparing must therefore come before both showing and taking.
 */
#include "game/economy/power_ups/bag_power_ups.h"

#include "game/core/numbers/math_utils.h"
#include "game/core/numbers/string_extensions.h"
#include "game/economy/power_up_views/power_up_instance_controller.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet_views/currency_ui_particles_manager.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/sports/sports_so.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void BagOfCurrencyPowerUp::Describe(Type<BagOfCurrencyPowerUp>& type) {
    type.Base<BoardPowerUpBase>();
    type.Field("visualCurrencyCount", &BagOfCurrencyPowerUp::visualCurrencyCount);
    type.Field("reward", &BagOfCurrencyPowerUp::reward);
    type.Field("currencyType", &BagOfCurrencyPowerUp::currencyType);
}

void BagOfCurrencyPowerUp::PrepareOffer() {
    BoardPowerUpBase::PrepareOffer();
    _reward = GetReward();
}

void BagOfCurrencyPowerUp::ConfigurePowerUpInstance() {
    BoardPowerUpBase::ConfigurePowerUpInstance();
    // Reads the stored amount instead of calling `GetReward` again, which could give another
    // number than the one that will be paid.
    _powerUpInstance->SetText(StringExtensions::FormatNumber(_reward));
}

void BagOfCurrencyPowerUp::Activate(Ref<BoardCell> cell) {
    BoardPowerUpBase::Activate(cell);
    // Nothing is left to run, so the spawner drops this power-up at its next `Update` and can make
    // a new offer.
    IsFinished = true;
    // The window is optional: without it the payout below still takes place.
    if (const auto coins = WindowManager::GetWindow<MoneyPoofWindow>()) coins->Open();
    // Each pill of the top bar has an anchor that is named like the one for cash.
    CurrencyUIParticlesManager::Instance()->MoneyExplodeFromCurrentPowerUp(
        *CurrencyController::Instance()->GetCurrency(currencyType), _reward, visualCurrencyCount,
        fmt::format("MainGamePlay-{} Image", currencyType));
}

void BagOfCashPowerUp::Describe(Type<BagOfCashPowerUp>& type) {
    type.Base<BagOfCurrencyPowerUp>();
    type.Field("RewardMultiplier", &BagOfCashPowerUp::RewardMultiplier);
    type.Field("multipleOf", &BagOfCashPowerUp::multipleOf);
}

int BagOfCashPowerUp::GetReward() {
    // With a multiplier of 5 and a leg price of 1234, the worth is 6170, which then goes to
    // `RoundToValue` with 100.
    const int worth = FloorToInt(RewardMultiplier * static_cast<float>(CurrentSport().LegsData->Price()));
    return MathUtils::RoundToValue(worth, static_cast<float>(multipleOf));
}

void BagOfGemsPowerUp::Describe(Type<BagOfGemsPowerUp>& type) {
    type.Base<BagOfCurrencyPowerUp>();
    type.Field("minReward", &BagOfGemsPowerUp::minReward);
}

int BagOfGemsPowerUp::GetReward() {
    // Also overwrites the inherited `reward`, so for gems the value set in the data does not
    // count. With `minReward` at 50, a last price of 30 gives 50 and one of 120 gives 120.
    return reward = std::max(minReward, CharacterSelectionData::Instance()->LastBoughtGemsPrice());
}

}  // namespace game
