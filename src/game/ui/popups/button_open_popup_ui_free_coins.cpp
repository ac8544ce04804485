/*
 * Opens a pop-up that offers a reward worked out from the current salary. OnCreate ties OpenPopup
 * to the button; OpenPopup fixes the amount, builds a payment handler, takes the window's video
 * offer as a base and overwrites its texts and picture before Init.
 */
#include "game/ui/popups/button_open_popup_ui_free_coins.h"

#include "engine/text/format.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/payouts/salary_manager.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/popups/window_popup.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void ButtonOpenPopupUIFreeCoins::Describe(Type<ButtonOpenPopupUIFreeCoins>& type) {
    type.Field("_button", &ButtonOpenPopupUIFreeCoins::_button);
    type.Field("_percentOfSalary", &ButtonOpenPopupUIFreeCoins::_percentOfSalary);
    type.Field("currencyType", &ButtonOpenPopupUIFreeCoins::currencyType);
    type.Method("OpenPopup", &ButtonOpenPopupUIFreeCoins::OpenPopup);
}

void ButtonOpenPopupUIFreeCoins::OnCreate() {
    if (!_button) _button = GetComponent<Button>();
    Extensions::SetButtonAction(*_button, {this, &ButtonOpenPopupUIFreeCoins::OpenPopup});
}

void ButtonOpenPopupUIFreeCoins::OpenPopup() {
    const auto salary = static_cast<float>(SalaryManager::Instance()->CurrentSalary());
    // Rounded down to whole units: a share of 0.3 of a salary of 1005 is 301.5, so the offer is
    // 301.
    const int reward = ToInt(std::floor(_percentOfSalary * salary));
    // The amount is captured by value, so what is paid matches what the pop-up showed even if the
    // salary changes meanwhile. The currency is looked up only when the handler runs.
    const Handler<> pay(
        this, [this, reward] { CurrencyController::Instance()->GetCurrency(currencyType)->Add(reward); });

    const Ref<WindowPopup> window = WindowManager::Open<WindowPopup>();
    PopupData data = window->VideoOffer(RewardedVideoName::Free_Money, pay);
    data.titleSettings.text = Localized("freecoins.title.text");
    data.middleDescriptionSettings.text = Format("${0}", reward);
    data.middleDescriptionSettings.fontSize = 60;
    data.imageSettings.spriteName = "Cash_Copy";
    data.button1Settings.text = Localized("button.get.text");
    window->Init(std::move(data));
}

}  // namespace game
