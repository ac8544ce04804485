/*
 * Keeps the current payout and turns each distance event into cash. The amount is chosen once at
 * creation and afterwards changes through `SetPayout`, by event or by call. Payments go through
 * `PayMoney`, which raises the text event before it credits the wallet.
 */
#include "game/economy/payouts/runner_money_payout.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/economy/board/board_events.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"

namespace game {
namespace {

constexpr std::string_view PayoutKey = "Payout";

}  // namespace

void RunnerMoneyPayout::Describe(Type<RunnerMoneyPayout>& type) {
    type.Field("moneyPayout", &RunnerMoneyPayout::moneyPayout);
    type.Field("eventsOfDistanceSurpassed", &RunnerMoneyPayout::eventsOfDistanceSurpassed);
    type.Field("floatEventId", &RunnerMoneyPayout::floatEventId);
    type.Field("textFormatting", &RunnerMoneyPayout::textFormatting);
    type.Method("Payout", &RunnerMoneyPayout::Payout);
    type.Method("PayMoney", &RunnerMoneyPayout::PayMoney);
}

void RunnerMoneyPayout::OnCreate() {
    const LegsSO& legs = *CurrentSport().LegsData;
    const MergeData* worn = legs.Get(legs.LegID());
    // The worn leg wins over the stored value, and `moneyPayout` counts only when nothing is
    // stored either.
    _payout = worn ? worn->DistancePayout : Stored().GetInt(PayoutKey, moneyPayout.Value());

    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<int>(events::SetDistancePayout, {this, &RunnerMoneyPayout::SetPayout});
    for (const std::string& event : eventsOfDistanceSurpassed)
        bus->RegisterForEvent(event, {this, &RunnerMoneyPayout::Payout});
}

void RunnerMoneyPayout::OnDestroy() {
    EventManager::UnRegisterForEvent<int>(events::SetDistancePayout, {this, &RunnerMoneyPayout::SetPayout});
    // Walks the same list as `OnCreate`, so the names must not change in between, or a handler
    // stays registered.
    for (const std::string& event : eventsOfDistanceSurpassed) {
        EventManager::UnRegisterForEvent(event, {this, &RunnerMoneyPayout::Payout});
    }
}

void RunnerMoneyPayout::PayMoney(int money) {
    // Zero and negative amounts neither show a text nor touch the wallet.
    if (money <= 0) return;
    EventManager::Instance()->RaiseEvent<std::string>(floatEventId, Format(textFormatting, money));
    CurrencyController::Instance()->Add<Cash>(money);
}

void RunnerMoneyPayout::SetPayout(int value) {
    _payout = value;
    // Stored so that a later start without a worn leg resumes with this amount.
    Stored().SetInt(PayoutKey, value);
}

}  // namespace game
