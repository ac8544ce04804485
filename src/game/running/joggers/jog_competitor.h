#pragma once

#include "game/game.h"

namespace game {

class Character;

/// A jogger on the road. It keeps a little slower than the player's unboosted speed, so that it is passed
/// at the same pace whatever the player wears.
class JogCompetitor final : public Component {
public:
    static void Describe(Type<JogCompetitor>& type);

    /// It has been placed near that runner, and refreshes its speed every so many real seconds.
    void SetPlayer(Ref<game::Character> player, float updateInterval);
    void UpdateSpeed() const;

    /// Refreshes since it was placed.
    float SpawnedElapseTime = 0;
    /// Whether it refreshes its speed by itself.
    bool SetSpeed = true;
    Ref<game::Character> Character;
    DesignerEvent<> onCharacterSpawned;

private:
    /// The share of all joggers that are marked as slower.
    static float SlowerShare();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task KeepPace();

    Ref<game::Character> _playerCharacter;
    bool _slower = false;     ///< Only a mark: all joggers run at one speed.
    int _refreshRate = 1000;  ///< Milliseconds.
};

}  // namespace game
