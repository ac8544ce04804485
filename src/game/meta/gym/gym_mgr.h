#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/economy/power_ups/board_power_ups_spawner.h"

namespace game {

class GymGameplayWindow;
class ProtagonistDistanceThresholdBase;
class TimedPayment;

/// A visit to the gym: it opens the window, starts one of the two payout schemes, runs the power-up
/// offers, and notes when the player leaves.
class GymMgr final : public LazySingleton<GymMgr> {
public:
    static void Describe(Type<GymMgr>& type);

    void OnOpenGym();

private:
    void OnStart() override;
    void OnUpdate() override { _powerUpsSpawner->Update(); }
    void OnDestroy() override;

    Ref<TimedPayment> timedPayment;
    Ref<ProtagonistDistanceThresholdBase> thresholdBase;
    bool useTimedPayment = false;
    Ref<Transform> powerUpSpawnPosition;

    std::optional<BoardPowerUpsSpawner> _powerUpsSpawner;
    Ref<GymGameplayWindow> _gymWindow;
};

}  // namespace game
