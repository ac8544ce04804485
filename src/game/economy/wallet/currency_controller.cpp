/*
 * Looks a currency up by its class name, hands the add or the payment to it, and then calls
 * TriggerCurrencyChangedEvent. Validation and storage stay with the currency itself. The component
 * at the end moves money saved under an old key into one of these currencies.
 */
#include "game/economy/wallet/currency_controller.h"

namespace game {

void CurrencyController::Describe(Type<CurrencyController>& type) {
    type.Field("OnCurrencyChanged", &CurrencyController::OnCurrencyChanged);
    type.Field("OnPendingChanged", &CurrencyController::OnPendingChanged);
    type.Field("currencyToSizeRatio", &CurrencyController::currencyToSizeRatio);
    type.Field("FreeAdsIcon", &CurrencyController::freeAdsIcon);
    type.Field("currencies", &CurrencyController::currencies);
    type.Method("DeleteOldMoneyPref", &CurrencyController::DeleteOldMoneyPref);
}

// The name must match exactly. An unknown one gives an empty reference, which the methods below
// turn into no action or a refused payment.
Ref<BaseCurrency> CurrencyController::GetCurrency(std::string_view currencyType) const {
    for (const auto& currency : currencies) {
        if (currency->Kind() == currencyType) return *currency;
    }
    return {};
}

void CurrencyController::Add(std::string_view currencyType, int amount) {
    const Ref<BaseCurrency> currency = GetCurrency(currencyType);
    if (!currency) return;
    currency->Add(amount);
    TriggerCurrencyChangedEvent(currency);
}

void CurrencyController::Add(std::string_view currencyType, int amount, float multiplier) {
    const Ref<BaseCurrency> currency = GetCurrency(currencyType);
    if (!currency) return;
    currency->Add(amount, multiplier);
    TriggerCurrencyChangedEvent(currency);
}

bool CurrencyController::Substract(std::string_view currencyType, int amount) {
    const Ref<BaseCurrency> currency = GetCurrency(currencyType);
    if (!currency) return false;
    const bool paid = currency->Substract(amount);
    // Runs for a refused payment as well, so the event alone does not prove that the balance
    // changed; the returned value does.
    TriggerCurrencyChangedEvent(currency);
    return paid;
}

void EnforceConcurrentCurrencyBetweenVersions::Describe(
    Type<EnforceConcurrentCurrencyBetweenVersions>& type) {
    type.Field("oldMoneyKey", &EnforceConcurrentCurrencyBetweenVersions::oldMoneyKey);
    type.Field("currencyToOverride", &EnforceConcurrentCurrencyBetweenVersions::currencyToOverride);
}

void EnforceConcurrentCurrencyBetweenVersions::OnStart() {
    const int oldMoney = Stored().GetInt(oldMoneyKey, -1);
    // The -1 stands for a missing key, so a save without old money stops here.
    if (oldMoney <= 0) return;
    // Adds to the balance and does not replace it, so 500 old coins on top of 200 make 700.
    CurrencyController::Instance()->GetCurrency(currencyToOverride)->Add(oldMoney);
    // Without this the old money would be added again on the next start.
    Stored().DeleteKey(oldMoneyKey);
}

}  // namespace game
