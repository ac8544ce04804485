/*
 * Keeps a text label in step with the balance of one currency. On enabling, the label subscribes
 * through its subclass and writes the balance at once; without a wallet it may start a task that
 * looks for one again. Later events end in ShowChange, which rewrites the text before it raises
 * onCurrencyDelta. The subclasses differ in the event they follow: the currency's own, or the
 * wallet's shared one for pending amounts.
 */
#include "game/economy/wallet_views/currency_labels.h"

#include "engine/canvas/graphics/rich_text.h"
#include "game/core/numbers/string_extensions.h"
#include "game/economy/wallet/currency_controller.h"

namespace game {
namespace {

// Seconds before each new look for the wallet; the default of four tries covers about two seconds.
constexpr float RetryInterval = 0.5f;

}  // namespace

void CurrencyLabel::Describe(Type<CurrencyLabel>& type) {
    type.Field("currencyType", &CurrencyLabel::currencyType);
    type.Field("shouldListenerRetryAddingLater", &CurrencyLabel::shouldListenerRetryAddingLater);
    type.Field("maxTryCount", &CurrencyLabel::maxTryCount);
    type.Field("onCurrencyDelta", &CurrencyLabel::onCurrencyDelta);
    type.Method("SetMoneyString", &CurrencyLabel::SetMoneyString);
}

void CurrencyLabel::OnCreate() {
    if (!richText) richText = GetComponent<RichText>();
}

void CurrencyLabel::OnEnable() {
    if (CurrencyController::Instance()) {
        AddListener();
    } else if (shouldListenerRetryAddingLater) {
        TryAddListenerEveryFewSeconds().Start();
    }
}

void CurrencyLabel::OnDisable() {
    // The flag is cleared even when the wallet has gone first, and a label that never subscribed
    // skips the removal.
    if (std::exchange(_isListening, false) && CurrencyController::Instance()) Unsubscribe();
}

void CurrencyLabel::AddListener() {
    Subscribe();
    _isListening = true;
    // Changes from before the subscription raised no event here, so the text is brought up to date
    // now.
    SetMoneyString();
}

Task CurrencyLabel::TryAddListenerEveryFewSeconds() {
    for (int attempt = 0; attempt < maxTryCount; ++attempt) {
        co_await Seconds(RetryInterval);
        // The label may have been disabled, or enabled again and subscribed, during the wait. This
        // check prevents a second subscription and also ends the loop in the round after a
        // success.
        if (_isListening || !IsActiveAndEnabled()) co_return;
        if (CurrencyController::Instance()) AddListener();
    }
}

Ref<BaseCurrency> CurrencyLabel::Currency() const {
    return CurrencyController::Instance()->GetCurrency(currencyType);
}

void CurrencyLabel::SetMoneyString() {
    richText->SetText(prefixText + StringExtensions::FormatNumberOver10K(Currency()->Current()));
}

void CurrencyLabel::ShowChange() {
    SetMoneyString();
    onCurrencyDelta.Invoke();
}

void CurrencyChangeController::Describe(Type<CurrencyChangeController>& type) {
    type.Base<CurrencyLabel>();
    type.Field("richText", &CurrencyChangeController::richText);
    type.Field("prefixText", &CurrencyChangeController::prefixText);
}

void CurrencyChangeController::Subscribe() {
    Currency()->OnChanged.AddListener({this, &CurrencyChangeController::OnCurrencyChanged});
}

void CurrencyChangeController::Unsubscribe() {
    Currency()->OnChanged.RemoveListener({this, &CurrencyChangeController::OnCurrencyChanged});
}

void PendingMoneyChangeController::Describe(Type<PendingMoneyChangeController>& type) {
    type.Base<CurrencyLabel>();
    type.Field("_richText", &PendingMoneyChangeController::richText);
}

void PendingMoneyChangeController::Subscribe() {
    CurrencyController::Instance()->OnPendingChanged.AddListener(
        {this, &PendingMoneyChangeController::OnCurrencyChanged});
}

void PendingMoneyChangeController::Unsubscribe() {
    CurrencyController::Instance()->OnPendingChanged.RemoveListener(
        {this, &PendingMoneyChangeController::OnCurrencyChanged});
}

void PendingMoneyChangeController::OnCurrencyChanged(Ref<BaseCurrency> currency) {
    // The wallet raises this event for whichever currency changed, so a label for "Coins" ignores
    // a pending change of "Cash".
    if (currency->Kind() == currencyType) ShowChange();
}

}  // namespace game
