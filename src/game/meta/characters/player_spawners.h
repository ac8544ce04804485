#pragma once

#include "game/game.h"

namespace game {

class Character;

/// Base of the spawners that show the selected character on the spot, as the main runner.
class PlayerSpawnerBase : public Component {
public:
    static void Describe(Type<PlayerSpawnerBase>& type);

    /// The figure runs off.
    void Exit();
    /// The figure stands still.
    void Stop();

    DesignerEvent<Ref<SceneObject>> onPlayerSpawn;

protected:
    /// Builds the figure and places it, without announcing it.
    void Spawn();
    void SetSpeedModelEnabled(bool enabled);

    Ref<Character> _player;

private:
    Ref<Transform> spawnPoint;
};

/// Puts the player on the treadmill.
class PlayerSpawnerGym final : public PlayerSpawnerBase {
public:
    static void Describe(Type<PlayerSpawnerGym>& type);

    /// Also brings back a figure that has run off.
    void Enter();

private:
    void OnCreate() override;
    void OnStart() override { Enter(); }

    Vec3 _bodyAtRest{0};
};

/// Shows the selected character on the stage of the outfit shop, and steps through the roster.
class PlayerSpawnerCustomization final : public PlayerSpawnerBase {
public:
    static void Describe(Type<PlayerSpawnerCustomization>& type);

    void ChangeCharacter(bool playSelectionAnimation);
    void ChangeCharacterWithSelectionAnimation() { ChangeCharacter(true); }
    void NextCharacter();
    void PreviousCharacter();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
