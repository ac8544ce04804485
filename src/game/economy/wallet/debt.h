#pragma once

#include "game/economy/wallet/base_currency.h"

namespace game {

/// An amount that is the player's already, but is paid in instalments for show. Whatever is left when
/// the debt goes is paid then. As a local of a component's task, it goes while the wallet is still there,
/// however the task ends.
class Debt {
public:
    Debt(Ref<BaseCurrency> currency, int amount) : _currency(currency), _owed(amount) {}
    Debt(const Debt&) = delete;
    Debt& operator=(const Debt&) = delete;
    ~Debt() {
        Guarded(nullptr, [this] { Pay(_owed); });
    }

    /// Never more than is owed.
    void Pay(int instalment) {
        instalment = std::min(instalment, _owed);
        if (instalment <= 0) return;
        _owed -= instalment;
        _currency->Add(instalment);
    }

private:
    Ref<BaseCurrency> _currency;
    int _owed;
};

}  // namespace game
