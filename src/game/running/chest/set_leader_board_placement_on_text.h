#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace game {

/// Writes the player's place in the run ranking into a label, as "2nd", and then deactivates its own object.
class SetLeaderBoardPlacementOnText final : public Component {
public:
    static void Describe(Type<SetLeaderBoardPlacementOnText>& type);

    /// Does nothing without a label, or while the ranking has no entry for the player.
    void TryChangeTextToLeaderBoardPlacement();

private:
    void OnEnable() override;

    Ref<RichText> richText;
    bool runOnEnable = true;
};

}  // namespace game
