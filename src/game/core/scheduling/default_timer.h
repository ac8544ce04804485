#pragma once

#include "game/game.h"

namespace game {

/// Counts game time up to a target, and stops there.
class DefaultTimer {
public:
    float Timer() const { return _timer; }
    float TimePercentage() const { return _timer / _time; }

    /// Also starts again.
    void SetTime(float time) {
        _time = time;
        Reset();
    }
    /// By this frame's time.
    void IncreaseTimer() { _timer = Clamp(_timer + Time::Delta(), 0.0f, _time); }
    bool CheckTimer() const { return CheckTimer(_time); }
    bool CheckTimer(float time) const { return time <= _timer; }
    void Reset() { _timer = 0; }

private:
    float _time = 10;
    float _timer = 0;
};

}  // namespace game
