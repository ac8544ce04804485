/*
 * Credits the set amount of gems to the wallet and sends the same amount as text on the event bus,
 * under a name that can be replaced at run time. The amount stays set after a payment, so each
 * further send pays it again.
 */
#include "game/meta/gym/gym_event_payment.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/economy/wallet/currency_controller.h"

namespace game {

void GymEventPayment::Describe(Type<GymEventPayment>& type) {
    type.Field("OnReachDistanceStringEventName", &GymEventPayment::OnReachDistanceStringEventName);
    type.Field("moneyFormatting", &GymEventPayment::moneyFormatting);
    type.Method("SetCurrentPayment", &GymEventPayment::SetCurrentPayment);
    type.Method("OverrideStringEvent", &GymEventPayment::OverrideStringEvent);
    type.Method("SendPayment", &GymEventPayment::SendPayment);
}

std::string GymEventPayment::FormattedString() const {
    // With the default pattern "{0}", a payment of 10 becomes the text "10".
    return Format(moneyFormatting, std::to_string(_payment));
}

void GymEventPayment::OverrideStringEvent(std::string_view name) {
    DebugLog::Info("The String event was overwritten");
    OnReachDistanceStringEventName = name;
}

void GymEventPayment::SendPayment() const {
    CurrencyController::Instance()->Add<Gems>(_payment);
    EventManager::Instance()->RaiseEvent<std::string>(OnReachDistanceStringEventName, FormattedString());
}

}  // namespace game
