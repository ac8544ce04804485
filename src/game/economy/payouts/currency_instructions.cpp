/*
 * Lets scripts add to a wallet currency and print its balance. Both steps find the currency by its
 * name through `CurrencyController`, and the label is written once per run, so it doesn't follow
 * later changes.
 */
#include "game/economy/payouts/currency_instructions.h"

#include "engine/canvas/graphics/rich_text.h"
#include "game/economy/wallet/currency_controller.h"

namespace game {

void InstructionAddCurrency::Describe(Type<InstructionAddCurrency>& type) {
    type.Alias("AddCurrency");
    type.Title("Add Currency");
    type.Category("Norvane/Currency/Add Currency");
    type.Field("currencyType", &InstructionAddCurrency::currencyType);
    type.Field("amount", &InstructionAddCurrency::amount);
}

Task InstructionAddCurrency::Run(ScriptArgs args) {
    // In the default rounding mode halves go to the even neighbour: 2.5 adds 2 and 3.5 adds 4.
    const double rounded = std::nearbyint(amount.Get(args));
    // A value changed by the conversion is out of range. Throwing here leaves the wallet
    // untouched.
    if (ToInt(rounded) != rounded) throw std::overflow_error("The amount does not fit a 32-bit integer");
    CurrencyController::Instance()->Add(currencyType, ToInt(rounded));
    return {};
}

void InstructionDisplayCurrency::Describe(Type<InstructionDisplayCurrency>& type) {
    type.Alias("DisplayCurrency");
    type.Title("Set Currency to Text");
    type.Category("Norvane/Currency/Set Currency to Text");
    type.Field("currencyType", &InstructionDisplayCurrency::currencyType);
    type.Field("targetText", &InstructionDisplayCurrency::targetText).Required();
}

Task InstructionDisplayCurrency::Run(ScriptArgs) {
    targetText->SetText(std::to_string(CurrencyController::Instance()->GetCurrency(currencyType)->Current()));
    return {};
}

}  // namespace game
