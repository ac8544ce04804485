#pragma once

#include "game/running/chest/chest_reward.h"

namespace game {

class RaceChestWindow;
class RadialFormationPlacer;

namespace events {
/// The number of legs still in the chest, as a text.
inline constexpr std::string_view StringChangeBubble = "Window/EndRaceChest/StringChangeBubble";
/// Asks the chest to put its legs away.
inline constexpr std::string_view DisableRewards = "DisableRewards";
}  // namespace events

/// The chest at a location's end. Each spit throws a group of legs onto an arc, where they stay. It opens the
/// chest window after its intro, plays itself out when nobody taps, and tells the window when it is empty.
class VisualRewardRadial final : public ChestReward {
public:
    static void Describe(Type<VisualRewardRadial>& type);

    /// Spawns all the legs, in equal groups; the first group also gets what is left over.
    bool InitializeWithData(int legsMissing, int previousMaxLevel) override;

    /// One frame of the timer after which every frame counts as a tap.
    void AutoTap();
    /// Does nothing during a spit, while a group is flying, or once the chest is finished.
    void TryPlaySpitOut();
    void DisableRewards();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnIntroAnimationOver() override;
    void OnItemSpitOut() override;
    void OnSpitAnimationComplete() override;
    void RefreshCounter() override;

    void Outline(SceneObject& leg) const;
    Task ThrowGroup();
    Task ThrowLeg(Ref<Transform> leg, Vec3 offset, float delay);

    Ref<RadialFormationPlacer> formationPlacer;
    FloatReference minimumTapTapThreshold = 0.2f;
    std::vector<float> countSplitter{10, 20};  ///< For each group, its distance from the chest.
    bool useDelay = false;
    float stepDelayScalar = 0.1f;  ///< With `useDelay`, seconds between the legs of a group.
    bool activateHighlight = false;
    Color highLightedColor = Color::White();
    float hdrColorScaler = 1.833f;
    float targetOutlineWidth = 0.95f;
    float clickInterval = 4;
    float timer = 0;
    bool allowSpeedupAnimation = false;

    std::vector<std::vector<Ref<Transform>>> _listOfStuffToThrowOut;
    std::size_t _currentCountSplit = 0;
    bool _appearTweenActive = false;
    bool _finished = false;
    Ref<RaceChestWindow> _chestWindow;
};

}  // namespace game
