/*
 * Turns a pattern into a number of equal rumbles and plays them from a task, whose handle is kept
 * next to the on/off switch. Starting a pattern first stops the task under way, so that the pulses
 * of two patterns do not mix. Without a device, or while switched off, a request does nothing.
 */
#include "engine/audio/haptics.h"

#include "engine/device/haptics_device.h"
#include "engine/runtime/runtime.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

struct State {
    bool enabled = true;
    TaskHandle playing;
};

struct Pulses {
    float strength = 0;
    float seconds = 0;
    int count = 1;
};

constexpr float PulseGap = 0.06f;

RunLocal<State> state;

Pulses PulsesOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Warning: return {0.7f, 0.1f, 2};
        case HapticPattern::Failure: return {0.9f, 0.08f, 3};
        case HapticPattern::Success: return {0.5f, 0.04f, 2};
        case HapticPattern::Light: return {0.3f, 0.02f};
        case HapticPattern::Medium: return {0.6f, 0.04f};
        case HapticPattern::Heavy: return {1, 0.08f};
        case HapticPattern::Default: return {0.6f, 0.1f};
        case HapticPattern::Vibrate: return {1, 0.4f};
        case HapticPattern::Selection: return {0.2f, 0.01f};
    }
    // A value outside the enum gives one pulse of no strength and no length.
    return {};
}

Task Rumble(HapticsDevice* device, Pulses pulses) {
    for (int pulse = 0; pulse < pulses.count; ++pulse) {
        // The wait covers the pulse before it and then the gap, so Warning rumbles at 0 and at 0.1
        // + 0.06 = 0.16 seconds.
        if (pulse > 0) co_await RealSeconds(pulses.seconds + PulseGap);
        device->Rumble(pulses.strength, pulses.seconds);
    }
}

}  // namespace

void Haptics::Play(HapticPattern pattern) {
    HapticsDevice* device = Runtime::Current().GetDevices().haptics;
    if (!device || !state->enabled) return;
    state->playing.Stop();
    state->playing = Rumble(device, PulsesOf(pattern)).Start();
}

bool Haptics::Enabled() {
    return state->enabled;
}

void Haptics::SetEnabled(bool enabled) {
    state->enabled = enabled;
    if (!enabled) state->playing.Stop();
}

}  // namespace engine
