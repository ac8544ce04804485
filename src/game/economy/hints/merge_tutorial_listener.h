#pragma once

#include "game/ui/overlays/tutorial_hand_panel.h"

namespace game {

/// Shows the hand between the first two legs that a new player buys, once.
class MergeTutorialListener final : public Component {
public:
    static void Describe(Type<MergeTutorialListener>& type);

    void AddLegTransform(Ref<Transform> leg) { _tinyList.push_back(leg); }
    void ShowTutorial();
    bool HasDisplayed() const { return Stored().GetInt(saveKey) == 1; }
    void SetHasDisplayed(bool value) { Stored().SetInt(saveKey, value ? 1 : 0); }

private:
    std::string onShowMergeTutorialEventID{events::OnShowMergeTutorial};
    std::string saveKey = "MergeTutorialListenerDoneSaveKey";

    std::vector<Ref<Transform>> _tinyList;
};

}  // namespace game
