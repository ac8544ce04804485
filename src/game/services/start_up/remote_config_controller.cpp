/*
 * Listens for the kit's remote values and applies them to the game a single time. The subscription
 * made in OnCreate ends with the first signal, or in OnDestroy if none came. ApplyValues reads
 * through the same getters that other code can call. Each getter asks the kit for a key and hands
 * it a fallback, which is found as text in `localConfig` and parsed to the type wanted.
 */
#include "game/services/start_up/remote_config_controller.h"

#include "engine/kit/publisher_kit.h"
#include "game/core/reflection/object_extensions.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/running/joggers/npc_data_so.h"

namespace game {

void RemoteConfigController::Describe(Type<RemoteConfigController>& type) {
    type.Field("localConfig", &RemoteConfigController::localConfig).Required().Main();
}

void RemoteConfigController::OnCreate() {
    Kit().remoteValuesReady.Add({this, &RemoteConfigController::ApplyValues});
}

void RemoteConfigController::OnDestroy() {
    Kit().remoteValuesReady.Remove({this, &RemoteConfigController::ApplyValues});
}

void RemoteConfigController::ApplyValues() {
    Kit().remoteValuesReady.Remove({this, &RemoteConfigController::ApplyValues});
    NPCDataSO::Instance()->SetNPCPassedReward(GetInt("opponent_passed_reward"));

    const Ref<CurrencyController> wallet = CurrencyController::Instance();
    BaseCurrency& cash = *wallet->GetCurrency<Cash>();
    // The balance is noted before the default changes, because the new default need not alter it.
    // If it reads 50 before and 200 after, listeners are told; if it reads 80 both times, nothing
    // is raised.
    const int shown = cash.Current();
    // The field is reached by its name as text, so renaming it in the currency means changing this
    // string too.
    ObjectExtensions::SetFieldValue(cash, "defaultCoins", GetInt("initial_cash"));
    if (cash.Current() == shown) return;
    // The first scene is up by now, and shows the balance that it found.
    cash.TriggerChangedEvent();
    wallet->TriggerCurrencyChangedEvent(cash);
}

int RemoteConfigController::GetInt(std::string_view key) const {
    // The fallback is worked out before the kit is asked, so `localConfig` is searched even when a
    // remote value exists.
    return Kit().RemoteInt(key, GetDefaultValueInt(key));
}

bool RemoteConfigController::GetBool(std::string_view key) const {
    return Kit().RemoteBool(key, GetDefaultValueBool(key));
}

float RemoteConfigController::GetFloat(std::string_view key) const {
    return Kit().RemoteFloat(key, GetDefaultValueFloat(key));
}

std::string RemoteConfigController::GetString(std::string_view key) const {
    return Kit().RemoteString(key, GetDefaultValueString(key));
}

std::string RemoteConfigController::GetDefaultValueString(std::string_view key) const {
    // The first item with the name wins if there are duplicates. A missing item and one with an
    // empty value look the same to the caller.
    const auto item = std::ranges::find(localConfig->items, key, &KitConfig::Item::name);
    return item == localConfig->items.end() ? std::string() : item->value;
}

int RemoteConfigController::GetDefaultValueInt(std::string_view key) const {
    // Text that does not parse becomes 0, so a caller cannot tell it from a real default of 0.
    return KitConfig::ParseInt(GetDefaultValueString(key)).value_or(0);
}

bool RemoteConfigController::GetDefaultValueBool(std::string_view key) const {
    return KitConfig::ParseBool(GetDefaultValueString(key)).value_or(false);
}

float RemoteConfigController::GetDefaultValueFloat(std::string_view key) const {
    return KitConfig::ParseFloat(GetDefaultValueString(key)).value_or(0.0f);
}

}  // namespace game
