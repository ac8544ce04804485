#pragma once

#include "game/core/variables/variables.h"
#include "game/race/race_events.h"

namespace game {

class CountdownWindow;

/// Counts game time down in whole seconds, with the countdown window open, and says each number on the bus.
class CountDownTimer final : public Component {
public:
    static void Describe(Type<CountDownTimer>& type);

    void BeginTimer();
    void EnforceRestart();
    /// Only raises the time left, unless `allowLess`.
    void OverrideCurrentTimeLeft(float newTime);
    int GetCurrentTime() const { return CeilToInt(currentTime->Value); }
    static std::string GetTimeText(int seconds) { return std::to_string(seconds); }

private:
    void OnEnable() override;
    void OnUpdate() override;

    void Announce() const;

    bool allowLess = false;
    FloatReference timeToWait;
    Ref<FloatVariable> currentTime;
    std::string onTimerComplete = "OnCurrentTimerComplete";
    std::string onSpecificTimersStarted = "OnRunCooldownDefaultTimerStart";
    std::string onChangeStringEvent{events::OnChangeGlobalCountdownWindowNumber};
    DesignerEvent<> onCurrentTimeLeftIncremented;
    DesignerEvent<> onCurrentTimeDecreased;
    /// It ends once the time left is below this.
    int finalNumberForCountdown = 0;
    bool restartTimerOnEnable = true;

    bool _timerActive = false;
    Ref<CountdownWindow> _countdownWindow;
};

}  // namespace game
