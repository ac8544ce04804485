#pragma once

#include "game/game.h"

namespace engine {
class RichText;
}

namespace game {

class BaseCurrency;

/// A label that shows a currency's balance and follows it while enabled. When there is no wallet yet, it
/// looks again a few times.
class CurrencyLabel : public Component {
public:
    static void Describe(Type<CurrencyLabel>& type);

    void SetMoneyString();

    /// After each change has been shown.
    DesignerEvent<> onCurrencyDelta;

protected:
    explicit CurrencyLabel(std::string kind) : currencyType(std::move(kind)) {}

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    Ref<BaseCurrency> Currency() const;
    void ShowChange();

    std::string currencyType;
    Ref<RichText> richText;  ///< Without one, the label on the same object.
    std::string prefixText = "$";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddListener();
    Task TryAddListenerEveryFewSeconds();

    bool shouldListenerRetryAddingLater = true;
    int maxTryCount = 4;

    bool _isListening = false;
};

/// Follows every change of the balance.
class CurrencyChangeController final : public CurrencyLabel {
public:
    static void Describe(Type<CurrencyChangeController>& type);

    CurrencyChangeController() : CurrencyLabel("Cash") {}

private:
    void Subscribe() override;
    void Unsubscribe() override;

    void OnCurrencyChanged() { ShowChange(); }
};

/// Shows the balance afresh whenever the wallet reports a change of the pending amount.
class PendingMoneyChangeController final : public CurrencyLabel {
public:
    static void Describe(Type<PendingMoneyChangeController>& type);

    PendingMoneyChangeController() : CurrencyLabel("Coins") {}

private:
    void Subscribe() override;
    void Unsubscribe() override;

    void OnCurrencyChanged(Ref<BaseCurrency> currency);
};

}  // namespace game
