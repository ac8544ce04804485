/*
 * Runs one gym visit: start builds the power-up spawner and opens the window with one payout
 * scheme, and destruction clears the spawner and stores the leaving time from which the time away
 * is counted.
 */
#include "game/meta/gym/gym_mgr.h"

#include "game/meta/gym/gym_gameplay_window.h"
#include "game/meta/gym/gym_time_reward.h"
#include "game/meta/gym/timed_payment.h"
#include "game/running/speed/protagonist_distance_threshold_base.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void GymMgr::Describe(Type<GymMgr>& type) {
    type.Field("timedPayment", &GymMgr::timedPayment);
    type.Field("thresholdBase", &GymMgr::thresholdBase);
    type.Field("useTimedPayment", &GymMgr::useTimedPayment);
    type.Field("powerUpSpawnPosition", &GymMgr::powerUpSpawnPosition).Required();
    type.Method("OnOpenGym", &GymMgr::OnOpenGym);
}

void GymMgr::OnStart() {
    // OnUpdate uses the spawner without a check, so it has to exist before the first update.
    _powerUpsSpawner.emplace(std::vector<Ref<BoardCell>>(), powerUpSpawnPosition, PowerUpScene::Gym, true);
    OnOpenGym();
}

void GymMgr::OnDestroy() {
    if (_powerUpsSpawner) _powerUpsSpawner->Clear();
    GymTimeReward::SaveGymTime();
}

void GymMgr::OnOpenGym() {
    // The first call gets the window from the manager, and later calls reopen that same one.
    if (_gymWindow) {
        _gymWindow->Open();
    } else {
        _gymWindow = WindowManager::Open<GymGameplayWindow>();
    }
    if (useTimedPayment) {
        timedPayment->Begin();
    } else {
        thresholdBase->GetObject().SetActive(true);
    }
}

}  // namespace game
