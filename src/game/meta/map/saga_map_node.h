#pragma once

#include "engine/canvas/widgets.h"
#include "game/meta/tracks/track_data.h"

namespace game {

/// What a node of the world map and one of the list map have in common: a track, its three looks, and
/// the unlock. That is played once in a track's life: `Unlock` starts the scene's animation, which ends
/// by calling `DoButtonUnlock`.
class SagaMapNode : public Component {
public:
    static void Describe(Type<SagaMapNode>& type);

    // Both maps pay the cups and start the unlocks so long after they open, and then hold the player back.
    static constexpr float PayoutDelay = 1;
    static constexpr float SecondsAfterPayout = 3;

    /// Null for a placeholder.
    const game::TrackData* TrackData() const { return _track; }

    /// Does nothing for a track that is locked, or has had its unlock.
    void Unlock();
    void DoButtonUnlock();

    DesignerEvent<> onButtonClicked;
    DesignerEvent<> onUnlocked;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsOpenTrack() const { return _track && !_track->Barred(); }
    void TakeTrack(const game::TrackData& track, int raceNumber, bool deservesArrow);
    void ShowLockedLook() const;
    /// Tells the scene and the pop-up that the player has chosen this track.
    void AnnounceChoice() const;

    Ref<SceneObject> activeVisual;
    Ref<SceneObject> inactiveVisual;
    Ref<SceneObject> bossVisual;
    Ref<RichText> raceNumberText;
    Ref<SceneObject> tutorialArrow;

private:
    Task ShowArrowSoon();

    const game::TrackData* _track = nullptr;
    bool _shouldShowArrowTutorial = false;
};

}  // namespace game
