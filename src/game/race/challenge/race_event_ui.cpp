/*
 * Shows a prize's currency icon and amount, and lays the button out again two frames after each
 * time it is enabled.
 */
#include "game/race/challenge/race_event_ui.h"

#include "game/economy/wallet/currency_controller.h"

namespace game {

void RaceEventUI::Describe(Type<RaceEventUI>& type) {
    type.Field("Image", &RaceEventUI::Image).Required();
    type.Field("currencyIcon", &RaceEventUI::currencyIcon).Required();
    type.Field("amountText", &RaceEventUI::amountText).Required();
}

// The currency type must name a currency that the controller knows, as its icon is read directly.
void RaceEventUI::SetReward(int amount, std::string_view currencyType) const {
    currencyIcon->SetSprite(CurrencyController::Instance()->GetCurrency(currencyType)->Icon);
    amountText->SetText(std::to_string(amount));
}

Task RaceEventUI::LayOutSoon() {
    co_await Frames(2);
    RebuildLayout(Image->GetObject());
}

}  // namespace game
