#pragma once

#include "game/game.h"

namespace game {

/// Counts the level-ups of some upgrades, and signals at every multiple of `count` that has reached the
/// target. A scene moves the target on once it has answered the signal.
class UpgradesCounterHelper final : public Component {
public:
    static void Describe(Type<UpgradesCounterHelper>& type);

    int TotalLevelsIncreased() const { return Stored().GetInt(saveName); }
    /// In steps of `count`.
    int UpgradeTarget() const { return Stored().GetInt(TargetKey(), 1); }

    void CheckForShow() const;
    void NextCountThreshold();

    DesignerEvent<> onReachUpgradesCount;
    DesignerEvent<> onNextCountThreshold;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnLevelIncreased();
    std::string TargetKey() const { return saveName + "_upgradeTarget"; }

    std::vector<std::string> upgradeType;
    int count = 4;
    std::string saveName = "LEVELS_CONDITION";
};

}  // namespace game
