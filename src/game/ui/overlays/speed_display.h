#pragma once

#include "game/game.h"

namespace engine {
class RichText;
}

namespace game {

/// The speed readout of the run. It wobbles a little, and counts a raised time scale as speed.
class SpeedDisplay final : public Component {
public:
    static void Describe(Type<SpeedDisplay>& type);

    /// The number that every speed is shown as, whatever unit is written after it.
    static float ConvertToMilesPerHour(float speed) { return speed * 2.25f; }
    static float ConvertToKilometerPerHour(float speed) { return speed * 3.6f; }

    /// Takes the runner's speed without waiting for it to change.
    void Initialize();

    DesignerEvent<> onSpeedChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetSpeed(float speed);

    std::string onSpeedChangedEventID = "OnPlayerCharacterSpeedChanged";
    Ref<RichText> speedText;
    std::string textFormatting = "{0:N1} km/h";
    float oscillation = 3;
    float refreshTime = 0.2f;

    float _currentSpeed = 0;
    float _elapsedTime = 0;
};

}  // namespace game
