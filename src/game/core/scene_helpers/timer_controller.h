#pragma once

#include "game/game.h"

namespace game {

/// Counts down in whole seconds of game time, and tells each one as a number, a ratio and a text.
class TimerController final : public Component {
public:
    static void Describe(Type<TimerController>& type);

    void ResetTimer();
    /// Starts from the full time, also when it is counting already.
    void StartTimer();
    void UpdateTimer();
    /// Raises nothing.
    void StopTimer() { _routine.Stop(); }

    float time = 30;
    std::string timerFormat = "mm\\:ss";
    std::string suffix;
    DesignerEvent<> OnTimerEnded;
    DesignerEvent<float> OnTimeUpdated;
    DesignerEvent<float> OnTimeRatioUpdated;
    DesignerEvent<std::string> OnTimeUpdatedFormatted;

private:
    void OnDisable() override;

    Task CountDown();
    void Announce();

    float _remainingTime = 0;
    TaskHandle _routine;
};

}  // namespace game
