/*
 * Shows a currency on two sliders and marks a full bar by colour and event. OnCreate fills both
 * and subscribes; each change sets the back slider at once and tweens the front one, after which
 * CheckFullness judges the front one.
 */
#include "game/running/hud/stamina_bar_controller.h"

#include "engine/tween/tweens.h"
#include "game/economy/wallet/currency_controller.h"

namespace game {

namespace {

constexpr float FollowDelay = 0.5f;
constexpr float FollowSeconds = 0.2f;

}  // namespace

void StaminaBarController::Describe(Type<StaminaBarController>& type) {
    type.Field("barSlider", &StaminaBarController::barSlider).Required();
    type.Field("barSliderBG", &StaminaBarController::barSliderBG).Required();
    type.Field("currencyType", &StaminaBarController::currencyType);
    type.Field("fullColor", &StaminaBarController::fullColor);
    type.Field("onBarFull", &StaminaBarController::onBarFull);
    type.Field("onBarNotFull", &StaminaBarController::onBarNotFull);
}

void StaminaBarController::OnCreate() {
    // Read before CheckFullness can recolour the fill, since this is the colour to return to.
    _initialColor = barSlider->FillImage()->GetColor();
    _currency = CurrencyController::Instance()->GetCurrency(currencyType);
    if (!_currency) return;
    _currency->OnChanged.AddListener({this, &StaminaBarController::ShowChange});
    for (const Ref<Slider> layer : {barSlider, barSliderBG}) {
        // Other currencies keep the maximum from content. It is set before the value, which could
        // otherwise be cut to the old range.
        if (const auto stamina = _currency.As<Stamina>())
            layer->SetMaxValue(static_cast<float>(stamina->Max()));
        layer->SetValue(static_cast<float>(_currency->Current()));
    }
    CheckFullness();
}

void StaminaBarController::OnDestroy() {
    if (_currency) _currency->OnChanged.RemoveListener({this, &StaminaBarController::ShowChange});
}

void StaminaBarController::ShowChange(int amount) {
    barSliderBG->SetValue(static_cast<float>(amount));
    // Each change restarts the delay: changes at 0 and 0.3 seconds move the front bar from 0.8 to
    // 1.0.
    tween::Kill(*barSlider);
    tween::Property(*barSlider, &Slider::Value, &Slider::SetValue, static_cast<float>(amount), FollowSeconds)
        .SetDelay(FollowDelay)
        .OnComplete({this, &StaminaBarController::CheckFullness});
}

void StaminaBarController::CheckFullness() const {
    // A check skipped while hidden is not made up for later.
    if (!Enabled() || !GetObject().ActiveInHierarchy()) return;
    const bool full = barSlider->Value() >= barSlider->MaxValue();
    barSlider->FillImage()->SetColor(full ? fullColor : _initialColor);
    (full ? onBarFull : onBarNotFull).Invoke();
}

}  // namespace game
