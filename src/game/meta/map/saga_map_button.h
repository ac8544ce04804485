#pragma once

#include "engine/physics/physics.h"
#include "game/meta/map/saga_map_node.h"

namespace game {

/// A node of the world map: a track's number, medal and cups, and the way to its pop-up.
class SagaMapButton final : public SagaMapNode {
public:
    static void Describe(Type<SagaMapButton>& type);

    void SetTrack(const game::TrackData& track, int raceNumber);
    /// Opens the pop-up, unless the track is locked.
    void LoadRace() const;

    void SetAsLocked() const { ShowLockedLook(); }
    /// Makes it a placeholder.
    void FakeLocked() const;
    /// Whether it takes taps; a placeholder never does.
    void Enable(bool enable) const { buttonCollider->SetEnabled(enable && TrackData()); }
    void ShowMedal() const { onShowMedal.Invoke(); }
    void HideMedal() const { onHideMedal.Invoke(); }

    DesignerEvent<> onShowMedal;
    DesignerEvent<> onHideMedal;

private:
    Ref<RichText> cupsCountText;
    Ref<SpriteRenderer> medalSpriteRenderer;
    Ref<SceneObject> bossSpriteObject;
    Ref<SceneObject> lockedSpriteObject;
    Ref<SceneObject> bossDefeatedSpriteObject;
    Ref<Collider> buttonCollider;
};

}  // namespace game
