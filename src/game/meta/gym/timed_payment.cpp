/*
 * Counts down a fixed beat and, at each end, tries to exchange stamina for one gym payment.
 * OnCreate prepares the payment's amount and event name, OnEnable restarts the beat, and OnUpdate
 * does the exchange.
 */
#include "game/meta/gym/timed_payment.h"

#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/gym/gym_event_payment.h"

namespace game {

void TimedPayment::Describe(Type<TimedPayment>& type) {
    type.Field("paymentIntReference", &TimedPayment::paymentIntReference);
    type.Field("payoutTime", &TimedPayment::payoutTime);
    type.Field("gymPayment", &TimedPayment::gymPayment).Required();
    type.Field("onReachDistance", &TimedPayment::onReachDistance);
    type.Field("staminaCost", &TimedPayment::staminaCost);
    type.Field("usePositiveUnitInterval", &TimedPayment::usePositiveUnitInterval);
    type.Field("onCantAddPayment", &TimedPayment::onCantAddPayment);
    type.Field("useIntReferenceForPayment", &TimedPayment::useIntReferenceForPayment);
    type.Method("Begin", &TimedPayment::Begin);
    type.Method("Stop", &TimedPayment::Stop);
    type.Method("ResetTimer", &TimedPayment::ResetTimer);
    type.Property("PayoutTime", &TimedPayment::PayoutTime);
}

float TimedPayment::PayoutTime() const {
    // Gives 0 until OnCreate has fetched the upgrade.
    return _waitUpgradeDataCache ? static_cast<float>(_waitUpgradeDataCache->GetIntervalFloor()) : 0;
}

void TimedPayment::OnCreate() {
    // The amount is read once, so a later change of the reference does not reach the payment. With
    // the flag off, each payment is 1 gem.
    gymPayment->SetCurrentPayment(useIntReferenceForPayment ? paymentIntReference.Value() : 1);
    gymPayment->OverrideStringEvent(onReachDistance);
    _waitUpgradeDataCache = IdleUpgradesData::Instance()->GetUpgrade<GymTimingUpgrade>();
}

void TimedPayment::OnUpdate() {
    _payoutTimer -= Time::Delta();
    if (_payoutTimer > 0) return;
    // The beat restarts in full whether or not the payment succeeds, and any overshoot is dropped:
    // a timer at -0.04 goes back to 1, not 0.96.
    ResetTimer();
    if (CurrencyController::Instance()->Substract<Stamina>(staminaCost)) {
        gymPayment->SendPayment();
    } else {
        onCantAddPayment.Invoke();
    }
}

}  // namespace game
