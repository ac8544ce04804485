#pragma once

#include "engine/canvas/scrolling/scroller.h"
#include "game/meta/map/saga_map_button_ui.h"

namespace game {

/// The stage map as a list that climbs from the bottom. It opens on the last track that can be played,
/// and plays that one's unlock.
class SagaMapControllerUI final : public Component {
public:
    static void Describe(Type<SagaMapControllerUI>& type);

    /// Takes the arrow off every completed track.
    void UpdateFirstButton() const;

private:
    void OnStart() override;

    void Populate();
    void Refresh();
    Task RewardSequence();

    Ref<SagaMapButtonUI> activeRace;  ///< Inactive; every node is a copy of it.
    int fakeLockedRaces = 30;
    Ref<ScrollView> scrollRect;

    std::vector<Ref<SagaMapButtonUI>> _mapButtons;
    Ref<SagaMapButtonUI> _raceUnlocked;
};

}  // namespace game
