#pragma once

#include "game/core/diagnostics/debug_log.h"
#include "game/core/singletons/lazy_singleton.h"
#include "game/economy/wallet/base_currency.h"

namespace game {

/// The wallet. A currency is asked for by its class or by that class's name, and the first match
/// counts; where there is none, nothing happens. The wallet's own events follow every operation made
/// through it, also one that the currency refused.
class CurrencyController final : public LazySingleton<CurrencyController> {
public:
    /// Where the first versions of the game kept the cash.
    static constexpr std::string_view OldMoneyKey = "Money";

    static void Describe(Type<CurrencyController>& type);

    template <class T>
    Ref<T> GetCurrency() const {
        for (const auto& currency : currencies) {
            if (auto* match = dynamic_cast<T*>(currency.get())) return match;
        }
        return {};
    }
    Ref<BaseCurrency> GetCurrency(std::string_view currencyType) const;

    void Add(std::string_view currencyType, int amount);
    void Add(std::string_view currencyType, int amount, float multiplier);
    /// Whether it was paid.
    bool Substract(std::string_view currencyType, int amount);
    /// `point` is a `Vec3` in the world or a `Vec2` on the screen.
    void EmitCoins(std::string_view currencyType, auto point, int amount) {
        if (const auto currency = GetCurrency(currencyType)) currency->Emit(point, amount);
    }

    template <class T>
    void Add(int amount) {
        if (!GetCurrency<T>()) DebugLog::Warning("{0} was not found", ShortName<T>());
        Add(KindOf<T>(), amount);
    }
    template <class T>
    void Add(int amount, float multiplier) {
        Add(KindOf<T>(), amount, multiplier);
    }
    template <class T>
    bool Substract(int amount) {
        return Substract(KindOf<T>(), amount);
    }
    template <class T>
    void EmitCoins(auto point, int amount) {
        EmitCoins(KindOf<T>(), point, amount);
    }

    template <class T>
    void AddPending(int amount) {
        const Ref<BaseCurrency> currency = GetCurrency<T>();
        if (!currency) return;
        currency->AddPending(amount);
        OnPendingChanged.Invoke(currency);
    }
    template <class T>
    void CollectPendingMoney() {
        const Ref<BaseCurrency> currency = GetCurrency<T>();
        if (!currency) return;
        currency->CollectPending();
        OnPendingChanged.Invoke(currency);
    }

    void TriggerCurrencyChangedEvent(Ref<BaseCurrency> currency) const { OnCurrencyChanged.Invoke(currency); }
    void DeleteOldMoneyPref() { Stored().DeleteKey(OldMoneyKey); }
    /// Stands for the price of an offer that a video pays.
    const Sprite& FreeAdsIcon() const { return freeAdsIcon; }

    DesignerEvent<Ref<BaseCurrency>> OnCurrencyChanged;
    DesignerEvent<Ref<BaseCurrency>> OnPendingChanged;
    float currencyToSizeRatio = 0.05f;

private:
    template <class T>
    std::string_view KindOf() const {
        const Ref<T> currency = GetCurrency<T>();
        return currency ? currency->Kind() : std::string_view();
    }

    Sprite freeAdsIcon;
    std::vector<std::unique_ptr<BaseCurrency>> currencies;
};

/// Moves the money of an earlier version of the game into the wallet, once.
class EnforceConcurrentCurrencyBetweenVersions final : public Component {
public:
    static void Describe(Type<EnforceConcurrentCurrencyBetweenVersions>& type);

private:
    void OnStart() override;

    std::string oldMoneyKey{CurrencyController::OldMoneyKey};
    std::string currencyToOverride = "Cash";
};

}  // namespace game
