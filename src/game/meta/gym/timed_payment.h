#pragma once

#include "game/core/variables/variables.h"

namespace game {

class GymEventPayment;
class UpgradeData;

/// The payout scheme by time: while its object is active, it trades stamina for a payment at a steady beat.
class TimedPayment final : public Component {
public:
    static void Describe(Type<TimedPayment>& type);

    void Begin() { GetObject().SetActive(true); }
    void Stop() { GetObject().SetActive(false); }
    void ResetTimer() { _payoutTimer = payoutTime; }
    /// The timing upgrade's value, for display. The beat is `payoutTime`.
    float PayoutTime() const;

    /// The stamina was short.
    DesignerEvent<> onCantAddPayment;

private:
    void OnCreate() override;
    void OnEnable() override { ResetTimer(); }
    void OnUpdate() override;

    IntReference paymentIntReference = 10;
    float payoutTime = 1;
    Ref<GymEventPayment> gymPayment;
    std::string onReachDistance = "OnReachGymTimePayout";
    int staminaCost = 5;
    bool usePositiveUnitInterval = false;
    bool useIntReferenceForPayment = false;

    float _payoutTimer = 0;
    Ref<UpgradeData> _waitUpgradeDataCache;
};

}  // namespace game
