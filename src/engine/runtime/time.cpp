/*
 * Advances the clocks once per frame, at the call from Runtime::Frame, and adds game time to the
 * debt that RunPhysicsSteps pays off.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr float HighestScale = 100;

}  // namespace

void Time::SetScale(float scale) {
    // A negative or NaN scale fails the comparison and becomes 0, which stops game time but not
    // real time.
    _state->scale = scale > 0 ? std::min(scale, HighestScale) : 0;
}

std::chrono::system_clock::time_point Time::WallClock() {
    using namespace std::chrono;
    if (const auto& clock = Runtime::Current().Setup().wallClock) return clock();
    return sys_days(2030y / January / 1) + duration_cast<system_clock::duration>(duration<double>(RealNow()));
}

void Time::BeginFrame(float seconds) {
    State& state = *_state;
    // A 0.25 s frame at scale 2 counts as 0.1 s of real time and 0.2 s of game time.
    state.unscaledDelta = seconds > 0 ? std::min(seconds, LongestFrame) : 0;
    state.delta = state.unscaledDelta * state.scale;
    state.realNow += state.unscaledDelta;
    state.now += state.delta;
    state.physicsOwed += state.delta;
    ++state.frame;
}

}  // namespace engine
