#include "app/frame_limiter.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {

float FrameLimiter::Wait(int framesPerSecond) {
    // Counting from when the last frame was due keeps the rate exact; time that was lost is not made up.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace app
