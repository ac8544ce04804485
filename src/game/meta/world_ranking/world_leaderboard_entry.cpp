/*
 * Copies one leaderboard entry into the images and texts of a row. The row keeps nothing of the
 * entry but IsPlayer, so the same view can be filled again for another player.
 */
#include "game/meta/world_ranking/world_leaderboard_entry.h"

#include "game/core/numbers/string_extensions.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void WorldLeaderboardEntry::Describe(Type<WorldLeaderboardEntry>& type) {
    type.Field("flagImage", &WorldLeaderboardEntry::flagImage);
    type.Field("levelBadgeImage", &WorldLeaderboardEntry::levelBadgeImage).Required();
    type.Field("bgImage", &WorldLeaderboardEntry::bgImage).Required();
    type.Field("positionText", &WorldLeaderboardEntry::positionText).Required();
    type.Field("legLevelText", &WorldLeaderboardEntry::legLevelText).Required();
    type.Field("playerNameText", &WorldLeaderboardEntry::playerNameText).Required();
    type.Field("trophiesText", &WorldLeaderboardEntry::trophiesText).Required();
    type.Field("othersBGColor", &WorldLeaderboardEntry::othersBGColor);
    type.Field("playerBGColor", &WorldLeaderboardEntry::playerBGColor);
}

// The entry's flag, name and badge pointers must all be set, as they are used without a check.
// Every visible part is written on each call, because a reused view still shows its former row.
void WorldLeaderboardEntry::SetIInfo(const FakeLeaderboardManager::LeaderboardEntry& entry) {
    IsPlayer = entry.isPlayer;
    bgImage->SetColor(IsPlayer ? playerBGColor : othersBGColor);
    // The flag image is the one widget here that content need not supply.
    Extensions::TrySetSprite(flagImage, *entry.CountryFlag);
    positionText->SetText("#" + StringExtensions::FormatNumberOverTenMillion(entry.Rank));
    legLevelText->SetText(std::to_string(entry.Level));
    // The player's name is a text to be translated, while made-up names are shown as they are.
    playerNameText->SetText(IsPlayer ? Localized(*entry.Name) : *entry.Name);
    trophiesText->SetText(StringExtensions::FormatNumber(entry.Trophies));
    levelBadgeImage->SetSprite(*entry.LevelBadge);
}

}  // namespace game
