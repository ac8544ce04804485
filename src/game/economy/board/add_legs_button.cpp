/*
 * Keeps a buy button's price and pressable state in step with the balance, the leg price and the
 * room on the board. The board's event, the wallet's notice and the currency's own notice all lead
 * to UpdateButtonState, which works the state out afresh. The board's answer comes only as an
 * event, so it is remembered between refreshes. A click is passed on to the current sport's leg
 * data.
 */
#include "game/economy/board/add_legs_button.h"

#include "engine/canvas/widgets.h"
#include "game/core/events/event_manager.h"
#include "game/core/numbers/string_extensions.h"
#include "game/economy/board/board_events.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void AddLegsButton::Describe(Type<AddLegsButton>& type) {
    type.Field("priceText", &AddLegsButton::priceText).Required();
    type.Field("button", &AddLegsButton::button).Required();
    type.Field("currencyType", &AddLegsButton::currencyType);
    type.Method("UpdatePrice", &AddLegsButton::UpdatePrice);
    type.Method("UpdateButtonState", &AddLegsButton::UpdateButtonState);
}

void AddLegsButton::OnCreate() {
    // Before the starts, in which a board that was saved full says so.
    EventManager::Instance()->RegisterForEvent<bool>(events::CanSpawnMergeLegsOnTheBoard,
                                                     {this, &AddLegsButton::DisableButton});
}

void AddLegsButton::OnStart() {
    CurrencyController::Instance()->OnCurrencyChanged.AddListener({this, &AddLegsButton::OnCurrencyChanged});
    CurrencyController::Instance()
        ->GetCurrency(currencyType)
        ->OnChanged.AddListener({this, &AddLegsButton::OnBalanceChanged});
    button->onClick.AddListener({this, &AddLegsButton::Buy});
    UpdateButtonState();
}

void AddLegsButton::OnDestroy() {
    // The wallet may be gone by now, and then there is nothing left to unhook from.
    if (const auto wallet = CurrencyController::Instance()) {
        wallet->OnCurrencyChanged.RemoveListener({this, &AddLegsButton::OnCurrencyChanged});
        wallet->GetCurrency(currencyType)->OnChanged.RemoveListener({this, &AddLegsButton::OnBalanceChanged});
    }
    EventManager::UnRegisterForEvent<bool>(events::CanSpawnMergeLegsOnTheBoard,
                                           {this, &AddLegsButton::DisableButton});
}

void AddLegsButton::Buy() {
    CurrentSport().LegsData->PurchaseLeg();
    UpdateButtonState();
}

void AddLegsButton::UpdatePrice() {
    priceText->SetText(StringExtensions::FormatNumberOver10K(CurrentSport().LegsData->Price()));
}

void AddLegsButton::UpdateButtonState() {
    const int balance = CurrencyController::Instance()->GetCurrency(currencyType)->Current();
    const bool affordable = balance >= CurrentSport().LegsData->Price();
    // With a balance of 100 and a price of 80, the button still stays locked while the board is
    // full.
    button->SetInteractable(affordable && _canAddLegs);
    UpdatePrice();
    // Raised at every refresh that finds too little money, not just when the state changes, so
    // listeners may hear it several times in a row.
    if (!affordable) EventManager::Instance()->RaiseEvent(events::CantBuyLeg);
}

// Works both ways: true unlocks the button again, provided that the price can be paid.
void AddLegsButton::DisableButton(bool canAdd) {
    _canAddLegs = canAdd;
    UpdateButtonState();
}

// Looks only for a locked button that may now open. At a price of 80, a balance of 80 causes a
// refresh and 79 does not.
void AddLegsButton::OnBalanceChanged(int balance) {
    // Flying coins credit the currency itself, of which the wallet says nothing.
    if (!button->Interactable() && balance >= CurrentSport().LegsData->Price()) UpdateButtonState();
}

void AddLegsButton::OnCurrencyChanged(Ref<BaseCurrency> currency) {
    if (currency->Kind() == currencyType) UpdateButtonState();
}

}  // namespace game
