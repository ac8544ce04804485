/*
 * Adds up level-ups heard from several upgrades in one stored total, and tests it on start, after
 * each level-up and when the target moves. Levels gained while nothing was listening are not
 * counted. The total and the target are stored under keys made from saveName, so helpers with the
 * same saveName share both.
 */
#include "game/economy/upgrades/upgrades_counter_helper.h"

#include "game/economy/upgrades/idle_upgrades_data.h"

namespace game {

void UpgradesCounterHelper::Describe(Type<UpgradesCounterHelper>& type) {
    type.Field("upgradeType", &UpgradesCounterHelper::upgradeType);
    type.Field("count", &UpgradesCounterHelper::count);
    type.Field("saveName", &UpgradesCounterHelper::saveName);
    type.Field("onReachUpgradesCount", &UpgradesCounterHelper::onReachUpgradesCount);
    type.Field("onNextCountThreshold", &UpgradesCounterHelper::onNextCountThreshold);
    type.Method("CheckForShow", &UpgradesCounterHelper::CheckForShow);
    type.Method("NextCountThreshold", &UpgradesCounterHelper::NextCountThreshold);
}

void UpgradesCounterHelper::OnStart() {
    for (const std::string& kind : upgradeType) {
        IdleUpgradesData::Instance()->GetUpgrade(kind)->onLevelIncreased.AddListener(
            {this, &UpgradesCounterHelper::OnLevelIncreased});
    }
    CheckForShow();
}

void UpgradesCounterHelper::OnDestroy() {
    for (const std::string& kind : upgradeType) {
        IdleUpgradesData::Instance()->GetUpgrade(kind)->onLevelIncreased.RemoveListener(
            {this, &UpgradesCounterHelper::OnLevelIncreased});
    }
}

void UpgradesCounterHelper::OnLevelIncreased() {
    Stored().SetInt(saveName, Saturate(std::int64_t{TotalLevelsIncreased()} + 1));
    CheckForShow();
}

void UpgradesCounterHelper::CheckForShow() const {
    // A count of zero switches the signal off and keeps the division below valid.
    if (count == 0) return;
    const int total = TotalLevelsIncreased();
    // With count 4 and target 2, a total of 4 is too low, 8 signals, 9 does not, and 12 signals
    // again if the target has not moved.
    if (total / count >= UpgradeTarget() && total % count == 0) onReachUpgradesCount.Invoke();
}

void UpgradesCounterHelper::NextCountThreshold() {
    Stored().SetInt(TargetKey(), Saturate(std::int64_t{UpgradeTarget()} + 1));
    onNextCountThreshold.Invoke();
    // The total may already satisfy the new target: at 8 with count 4, moving from 1 to 2 signals
    // again at once.
    CheckForShow();
}

}  // namespace game
