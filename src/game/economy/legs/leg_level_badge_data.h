#pragma once

#include "game/core/collections/list_extensions.h"
#include "game/meta/sports/sports_so.h"

namespace game {

/// The badges of the leaderboard rows. They share the runner's leg levels in equal bands, whatever
/// the current sport.
class LegLevelBadgeData final : public SingletonDataAsset<LegLevelBadgeData> {
public:
    static void Describe(Type<LegLevelBadgeData>& type) {
        type.Field("badges", &LegLevelBadgeData::badges).Required();
    }

    const Sprite& GetBadge(int level) const {
        const int levels = SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData->Count();
        return ListExtensions::GetItemByValue(badges, levels, std::max(level, 1));
    }

private:
    std::vector<Sprite> badges;
};

}  // namespace game
