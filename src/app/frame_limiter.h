#pragma once

#include <chrono>

namespace app {

/// Holds the loop to a frame rate by sleeping, since not every display waits for its refresh.
class FrameLimiter {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the last call.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace app
