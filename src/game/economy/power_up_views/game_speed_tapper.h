#pragma once

#include "game/core/variables/runtime_anchor.h"
#include "game/core/variables/variables.h"

namespace game {

class GameSpeedBase;
class GameSpeedTapper;

class GameSpeedTapperAnchor final : public RuntimeAnchorBase<GameSpeedTapper> {};

/// Taps the gym's speed-up in the player's place, while the auto clicker says so.
class GameSpeedTapper final : public Component {
public:
    static void Describe(Type<GameSpeedTapper>& type);

    void MarkTapState(bool b) { _markActiveTapState = b; }

    DesignerEvent<> onClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<GameSpeedBase> gameSpeedBase;  ///< Without one, that of its own object.
    Ref<GameSpeedTapperAnchor> anchor;
    std::string eventName = "Gym/PowerUps/OnFakeTapPerformed";
    FloatReference minTimeToTap = 0.5f;
    FloatReference maxTimeToTap = 0.8f;

    float _currentTimer = 0;
    bool _markActiveTapState = false;
};

}  // namespace game
