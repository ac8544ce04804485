#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/meta/map/saga_map_button.h"

namespace game {

/// Builds the world map when it is created: a winding row of nodes, one for each track and then some
/// placeholders, with the bosses beside theirs. Tracks that have opened since the last visit then play
/// their unlock. Its object is what the player drags.
class SagaMapController final : public Component {
public:
    static void Describe(Type<SagaMapController>& type);

    /// After the pop-up's content, which must hear of the leg view.
    static constexpr int ExecutionOrder = 1;

    const std::vector<Ref<SagaMapButton>>& MapButtons() const { return _mapButtons; }

    Ref<AnimatorController> BossRuntimeAnimatorController;

private:
    void OnCreate() override;

    void Populate();
    void SpawnTracks();
    void PlaceBoss(SagaMapButton& node);
    void ApplyBossMaterial(MeshRenderer& renderer) const;
    Task PoseBoss(Ref<Animator> animator, bool defeated);
    Task RewardSequence();
    void UnlockNewRaces() const;
    void MoveToLastUnlocked() const;
    static void SendLegView();

    Ref<SagaMapButton> activeRace;  ///< The first node, which the others are copies of.
    Ref<Transform> initialRaceAnchor;
    Ref<Material> bossMaterial;
    float bossScale = 1;
    /// Where a boss on the right stands from its node, in the node's units; one on the left mirrors it.
    Vec3 bossOffset{1, 1, 0};
    float spacing = 1.125f;
    int fakeLockedRaces = 30;

    std::vector<Ref<SagaMapButton>> _mapButtons;
    std::vector<Ref<SagaMapButton>> _newRaces;  ///< Open, but still to play their unlock.
    Ref<SagaMapButton> _raceFinished;           ///< The node before the last of those.
    int _lastUnlocked = 0;
    bool _isLeft = false;
};

}  // namespace game
