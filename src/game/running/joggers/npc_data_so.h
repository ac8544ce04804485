#pragma once

#include "game/core/singletons/singleton_data_asset.h"

namespace game {

namespace events {

/// Carries the reward for a passed jogger, as a string.
inline constexpr std::string_view OnDisplayMoneyTextCompetitor = "OnDisplayMoneyTextCompetitor";

}  // namespace events

struct NPCSpeedLevelData {
    static void Describe(Type<NPCSpeedLevelData>& type) {
        type.Field("SlowerNpcPercent", &NPCSpeedLevelData::SlowerNpcPercent).Main();
    }

    float SlowerNpcPercent = 0;
};

/// What passing a jogger pays, and how many joggers count as slow at each leg level.
class NPCDataSO final : public SingletonDataAsset<NPCDataSO> {
public:
    static void Describe(Type<NPCDataSO>& type);

    /// Counted from 0; outside the list, its last entry.
    float GetCurrentSpeedPercent(int level) const;
    void RewardNpcPassed() const;
    void SetNPCPassedReward(int value) { playerPassedReward = value; }

private:
    int playerPassedReward = 50;
    std::vector<NPCSpeedLevelData> speedLevel;
    std::string currencyType = "Cash";
};

}  // namespace game
