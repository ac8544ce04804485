#pragma once

#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// What the bag earns while the player is away from the gym: the payouts of running all that time on the
/// worn leg.
class GymTimeReward final : public SingletonDataAsset<GymTimeReward> {
public:
    static void Describe(Type<GymTimeReward>& type);

    /// The time away counts from now.
    static void SaveGymTime();
    /// In payouts. A stored time that cannot be read, or lies ahead, gives none.
    int CalculateReward() const;
    /// Whether the player would find the bag full.
    bool BagIsMaxed() const;

    DesignerEvent<int> onCalculateReward;

private:
    float playerBaseSpeed = 5;
    float gymDistanceThreshold = 220;
};

/// The way into the gym, which shows an alert when the bag is waiting to be emptied.
class GymUIButton final : public Component {
public:
    static void Describe(Type<GymUIButton>& type);

private:
    void OnUpdate() override;

    Ref<SceneObject> alertIcon;
    float checkInterval = 10;

    float _timer = 0;
};

}  // namespace game
