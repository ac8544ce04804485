/*
 * Fetches the player's entry from the leaderboard, either on enabling or when called by name, and
 * writes its position as a localized ordinal.
 */
#include "game/running/chest/set_leader_board_placement_on_text.h"

#include "game/meta/ranking/leaderboard.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void SetLeaderBoardPlacementOnText::Describe(Type<SetLeaderBoardPlacementOnText>& type) {
    type.Field("richText", &SetLeaderBoardPlacementOnText::richText);
    type.Field("runOnEnable", &SetLeaderBoardPlacementOnText::runOnEnable);
    type.Method("TryChangeTextToLeaderBoardPlacement",
                &SetLeaderBoardPlacementOnText::TryChangeTextToLeaderBoardPlacement);
}

void SetLeaderBoardPlacementOnText::TryChangeTextToLeaderBoardPlacement() {
    if (!richText) return;
    const auto player = Leaderboard::Instance()->PlayerCompetitor;
    if (!player) return;
    richText->SetText(LocalizedOrdinal(player->Position));
    // Reached only once the text is written, so after an early return the object stays active and
    // the call can be repeated. Activating the object again runs OnEnable and reads the place
    // afresh.
    GetObject().SetActive(false);
}

void SetLeaderBoardPlacementOnText::OnEnable() {
    if (runOnEnable) TryChangeTextToLeaderBoardPlacement();
}

}  // namespace game
