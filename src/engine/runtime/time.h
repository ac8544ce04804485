#pragma once

#include <chrono>
#include <cstdint>

#include "engine/runtime/run_local.h"

namespace engine {

/// The clocks of the current runtime, in seconds. They advance once a frame, and all but the wall
/// clock stand still between frames. Game time is real time times the time scale.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a stall is not a leap.
    static constexpr float LongestFrame = 0.1f;

    /// This frame's game time; during a physics step, `PhysicsStep`.
    static float Delta() { return _state->delta; }
    /// This frame's real time.
    static float UnscaledDelta() { return _state->unscaledDelta; }
    /// Game time since the start.
    static double Now() { return _state->now; }
    /// Real time since the start.
    static double RealNow() { return _state->realNow; }
    /// How far game time has got from the last physics step towards the next, 0..1.
    static float PhysicsProgress() { return static_cast<float>(_state->physicsOwed / PhysicsStep); }
    /// The number of this frame; 0 before the first.
    static std::int64_t Frame() { return _state->frame; }

    static float Scale() { return _state->scale; }
    /// Counts from the next frame on. Kept within 0..100.
    static void SetScale(float scale);

    static int TargetFrameRate() { return _state->targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _state->targetFrameRate = framesPerSecond; }

    /// The date and time of day. It can jump, also backwards.
    static std::chrono::system_clock::time_point WallClock();

private:
    friend class Runtime;

    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double realNow = 0;
        double physicsOwed = 0;
        std::int64_t frame = 0;
        int targetFrameRate = 60;
    };

    static void BeginFrame(float seconds);

    static inline RunLocal<State> _state;
};

}  // namespace engine
