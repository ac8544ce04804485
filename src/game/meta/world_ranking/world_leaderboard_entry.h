/*
 * Declares the row view that the leaderboard window takes from its recycling list and fills with
 * SetIInfo.
 */
#pragma once

#include "engine/canvas/widgets.h"
#include "game/meta/world_ranking/fake_leaderboard_manager.h"

namespace game {

/// The view of one row of the world's leaderboard.
class WorldLeaderboardEntry final : public Component {
public:
    static void Describe(Type<WorldLeaderboardEntry>& type);

    void SetIInfo(const FakeLeaderboardManager::LeaderboardEntry& entry);

    // Holds the value from the latest SetIInfo, so it changes when the view is reused for another
    // row.
    bool IsPlayer = false;

private:
    Ref<Image> flagImage;
    Ref<Image> levelBadgeImage;
    Ref<Image> bgImage;
    Ref<RichText> positionText;
    Ref<RichText> legLevelText;
    Ref<RichText> playerNameText;
    Ref<RichText> trophiesText;
    Color othersBGColor;
    Color playerBGColor;
};

}  // namespace game
