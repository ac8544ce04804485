#pragma once

#include "game/economy/board/board_events.h"
#include "game/ui/overlays/tutorial_hand_panel.h"

namespace game {

class MergeableSlot;

/// Counts a new player's merges, and after one of them shows the hand from the new leg to the runner.
/// Once it has counted any, it stays silent from the next scene on.
class DragLegTutorialListener final : public Component {
public:
    static void Describe(Type<DragLegTutorialListener>& type);

    int MergeCount() const { return Stored().GetInt(saveKey); }
    void SetMergeCount(int count) { Stored().SetInt(saveKey, count); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnMergeFinished(Ref<MergeableSlot> result);

    std::string onShowMergeTutorialEventID{events::OnShowMergeTutorial};
    std::string onHideTutorialEventID{events::OnMergeFinished};  ///< The event that it counts.
    Ref<Transform> targetDrag;
    std::string saveKey = "00000000-0000-0000-0000-000000000000";
    int mergeCounter = 2;
};

}  // namespace game
