/*
 * Shows the gym that belongs to the level of one upgrade, and sends the player in and out of it.
 * OnStart() leaves just the current gym active and listens for that upgrade. The steps of a change
 * are separate methods offered to the scene, some for the player and some for the gym. The current
 * gym is worked out from the level at each use, so a new level counts from the next call on.
 */
#include "game/meta/gym/gym_enviroments_controller.h"

#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/characters/player_spawners.h"
#include "game/meta/gym/gym_gameplay_window.h"
#include "game/running/runner/player_speed_controller.h"
#include "game/running/speed/treadmill_speed.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void GymEnviromentsSO::GymEnviroments::Describe(Type<GymEnviroments>& type) {
    type.Field("enviromentTemplate", &GymEnviroments::enviromentTemplate);
    type.Field("gymSprite", &GymEnviroments::gymSprite).Required();
}

void GymEnviromentsSO::Describe(Type<GymEnviromentsSO>& type) {
    type.Field("gymEnviroments", &GymEnviromentsSO::gymEnviroments).Required();
}

const Sprite& GymEnviromentsSO::GetSpriteOfLevel(int level) const {
    // Levels count from 1 and entries from 0. With three environments, level 2 gives entry 1, and
    // level 7 gives the last, entry 2.
    return gymEnviroments.at(Clamp(level, 1, static_cast<int>(gymEnviroments.size())) - 1).gymSprite;
}

void GymEnviroment::Describe(Type<GymEnviroment>& type) {
    type.Field("treadmill", &GymEnviroment::treadmill).Required();
    type.Field("enterActions", &GymEnviroment::enterActions);
    type.Field("exitActions", &GymEnviroment::exitActions);
    type.Method("Enter", &GymEnviroment::Enter);
    type.Method("Exit", &GymEnviroment::Exit);
}

void GymEnviroment::Enter() {
    // The treadmill gets the present speed directly, before the actions start, and need not wait
    // for the next change of speed.
    treadmill->OnSpeedChange(PlayerSpeedController::Speed());
    enterActions.Start(GetObject());
}

void GymEnviromentsController::Describe(Type<GymEnviromentsController>& type) {
    using Self = GymEnviromentsController;
    type.Field("gyms", &Self::gyms).Required();
    type.Field("upgradeType", &Self::upgradeType).Required();
    type.Field("playerSpawner", &Self::playerSpawner).Required();
    type.Field("enviromentsData", &Self::enviromentsData).Required();
    type.Field("onChangeGym", &Self::onChangeGym);
    type.Method("ChangeGym", &Self::ChangeGym);
    type.Method("ExitPlayer", &Self::ExitPlayer);
    type.Method("EnterPlayer", &Self::EnterPlayer);
    type.Method("ExitCurrentGym", &Self::ExitCurrentGym);
    type.Method("EnterCurrentGym", &Self::EnterCurrentGym);
}

void GymEnviromentsController::OnStart() {
    IdleUpgradesData::Instance()
        ->GetUpgrade(upgradeType)
        ->onLevelIncreased.AddListener({this, &GymEnviromentsController::ChangeGym});
    // Whatever the scene left active, just one gym stays on. ExitCurrentGym() relies on this to
    // find it.
    for (const Ref<SceneObject> gym : gyms) gym->SetActive(false);
    CurrentGym().SetActive(true);
    // Has to come before ShowImage(), which uses the window.
    gymGameplayWindow = WindowManager::GetWindow<GymGameplayWindow>();
    ShowImage();
}

void GymEnviromentsController::OnDestroy() {
    // Must name the same upgrade and handler as OnStart(), or the upgrade could keep a listener
    // whose object is gone.
    IdleUpgradesData::Instance()
        ->GetUpgrade(upgradeType)
        ->onLevelIncreased.RemoveListener({this, &GymEnviromentsController::ChangeGym});
}

void GymEnviromentsController::ExitPlayer() {
    playerSpawner->Exit();
}

void GymEnviromentsController::EnterPlayer() {
    playerSpawner->Enter();
}

void GymEnviromentsController::ExitCurrentGym() {
    // Found by being active and not by level, because after an upgrade the level can already point
    // to the next gym. The picture does go by level, so it may show the new gym while the old one
    // is leaving.
    for (const Ref<SceneObject> gym : gyms) {
        if (!gym->ActiveInHierarchy()) continue;
        gym->GetComponent<GymEnviroment>()->Exit();
        ShowImage();
    }
}

void GymEnviromentsController::EnterCurrentGym() {
    // Switched on before its Enter() runs. The gym before it is not switched off here.
    CurrentGym().SetActive(true);
    CurrentGym().GetComponent<GymEnviroment>()->Enter();
}

int GymEnviromentsController::Level() const {
    return IdleUpgradesData::Instance()->GetDisplayLevel(upgradeType);
}

SceneObject& GymEnviromentsController::CurrentGym() const {
    // Levels beyond the list stay at the last gym: with three gyms, level 5 gives entry 2. There
    // is no lower bound, so the level has to be 1 or more.
    return *gyms.at(std::min(Level(), static_cast<int>(gyms.size())) - 1);
}

void GymEnviromentsController::ShowImage() const {
    // The pictures have a list of their own, which caps the level by its own length and not by the
    // number of gyms.
    gymGameplayWindow->SetEnviromentImage(enviromentsData->GetSpriteOfLevel(Level()));
}

}  // namespace game
