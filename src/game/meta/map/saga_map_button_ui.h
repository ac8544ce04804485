#pragma once

#include "game/meta/map/saga_map_node.h"

namespace game {

/// A node of the list map: a toggle that sends its track to the pop-up's content. It opens no window itself.
class SagaMapButtonUI final : public SagaMapNode {
public:
    static void Describe(Type<SagaMapButtonUI>& type);

    void SetTrack(const game::TrackData& track, int raceNumber);
    void LoadRace(bool isOn) const;
    /// Sends its track also when it was on already.
    void Select() const;

    void SetAsLocked() const;
    /// Makes it a placeholder with that label.
    void FakeLocked(std::string_view legLevel) const;
    /// Whether it answers depends on its track alone.
    void Enable(bool /*enable*/) const { button->SetInteractable(IsOpenTrack()); }
    /// Takes the arrow off a completed track.
    void UpdateState() const;

    /// "Leg 15"
    static std::string LegLabel(int level);

private:
    void OnCreate() override;

    Ref<RichText> legLevelText;
    Ref<SceneObject> completedVisual;
    Ref<Toggle> button;
};

}  // namespace game
