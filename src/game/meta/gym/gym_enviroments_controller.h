#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "engine/script/script.h"
#include "game/core/singletons/template_loader.h"

namespace game {

class GymGameplayWindow;
class PlayerSpawnerGym;
class TreadmillSpeed;

/// What stands for each gym in the gym's window.
class GymEnviromentsSO final : public DataAsset {
public:
    struct GymEnviroments {
        static void Describe(Type<GymEnviroments>& type);

        TemplateLoader enviromentTemplate;
        Sprite gymSprite;
    };

    static void Describe(Type<GymEnviromentsSO>& type);

    /// From 1. A level beyond the list gets the last sprite.
    const Sprite& GetSpriteOfLevel(int level) const;

private:
    std::vector<GymEnviroments> gymEnviroments;
};

/// One gym, with its treadmill. Its exit actions are what takes it away.
class GymEnviroment final : public Component {
public:
    static void Describe(Type<GymEnviroment>& type);

    void Enter();
    void Exit() { exitActions.Start(GetObject()); }

private:
    Ref<TreadmillSpeed> treadmill;
    ActionList enterActions;
    ActionList exitActions;
};

/// Shows the gym that the player's level has reached. On a level-up it only raises `onChangeGym`: the
/// scene stages the move with the exits and entries.
class GymEnviromentsController final : public Component {
public:
    static void Describe(Type<GymEnviromentsController>& type);

    void ChangeGym() { onChangeGym.Invoke(); }
    void ExitPlayer();
    void EnterPlayer();
    void ExitCurrentGym();
    void EnterCurrentGym();

    DesignerEvent<> onChangeGym;

private:
    void OnStart() override;
    void OnDestroy() override;

    int Level() const;
    /// A level beyond the list trains in the last gym.
    SceneObject& CurrentGym() const;
    void ShowImage() const;

    std::vector<Ref<SceneObject>> gyms;
    std::string upgradeType;
    Ref<PlayerSpawnerGym> playerSpawner;
    Ref<GymEnviromentsSO> enviromentsData;

    Ref<GymGameplayWindow> gymGameplayWindow;
};

}  // namespace game
