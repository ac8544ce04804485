#pragma once

#include "game/running/speed/protagonist_distance_threshold_base.h"

namespace game {

class GymEventPayment;
class UpgradeData;

/// The payout scheme by distance: it counts the metres run on the treadmill, which each tap multiplies
/// for a moment. The scene connects `onDistanceMet` to the payment and the bag.
class GymDistanceThreshold final : public ProtagonistDistanceThresholdBase {
public:
    static void Describe(Type<GymDistanceThreshold>& type);

    void OnClicked() { _multiplier = std::min(_multiplier + clickRate, maxMultiplier); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float GetProtagonistSpeedMagnitude() override;
    void SendDistanceSurpassed() override { onDistanceMet.Invoke(DistanceDelta); }
    void UpdatePayment();

    Ref<GymEventPayment> eventPayment;
    float speedMultiplier = 1;  ///< At rest.
    float decelerationRate = 5;
    float clickRate = 5;
    float maxMultiplier = 5;

    Ref<UpgradeData> _earningUpgradeDataCache;
    float _multiplier = 1;
};

}  // namespace game
