/*
 * Looks up the share of slower joggers for a leg level, and pays the player for passing a jogger.
 */
#include "game/running/joggers/npc_data_so.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/economy/wallet/currency_controller.h"

namespace game {

void NPCDataSO::Describe(Type<NPCDataSO>& type) {
    type.Field("playerPassedReward", &NPCDataSO::playerPassedReward);
    type.Field("speedLevel", &NPCDataSO::speedLevel).Required();
    type.Field("currencyType", &NPCDataSO::currencyType);
    type.Method("RewardNpcPassed", &NPCDataSO::RewardNpcPassed);
    type.Method("SetNPCPassedReward", &NPCDataSO::SetNPCPassedReward);
}

float NPCDataSO::GetCurrentSpeedPercent(int level) const {
    // With three entries, level 3 and level -1 both give the entry at index 2. An empty list makes
    // `at` throw.
    const bool listed = level >= 0 && level < std::ssize(speedLevel);
    return speedLevel.at(listed ? level : speedLevel.size() - 1).SlowerNpcPercent;
}

void NPCDataSO::RewardNpcPassed() const {
    // The wallet is credited first; the event then carries the same amount as text.
    CurrencyController::Instance()->Add(currencyType, playerPassedReward);
    EventManager::Instance()->RaiseEvent<std::string>(events::OnDisplayMoneyTextCompetitor,
                                                      FormatValue(playerPassedReward, "F0"));
}

}  // namespace game
