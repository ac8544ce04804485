/*
 * Tries SDL's haptic devices in order and keeps the first that both opens and accepts simple
 * rumble. An object returned by Open therefore has its motor ready, and Rumble needs no check.
 */
#include "platform/audio/sdl_haptics.h"

#include <SDL.h>

#include "engine/math/math.h"

namespace platform {

struct SdlHaptics::Motor : std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> {
    explicit Motor(int index) : unique_ptr(SDL_HapticOpen(index), SDL_HapticClose) {}
};

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    std::unique_ptr<SdlHaptics> haptics(new SdlHaptics);
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        haptics->_motor = std::make_unique<Motor>(index);
        if (*haptics->_motor && SDL_HapticRumbleInit(haptics->_motor->get()) == 0) return haptics;
    }
    // Dropping `haptics` closes the last device tried and balances the SDL_InitSubSystem above.
    return nullptr;
}

SdlHaptics::SdlHaptics() = default;

SdlHaptics::~SdlHaptics() {
    // The device must close before its subsystem ends; left to the member's own destruction, it
    // would close after.
    _motor.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, float seconds) {
    SDL_HapticRumblePlay(_motor->get(), strength, static_cast<Uint32>(engine::RoundToInt(seconds * 1000)));
}

}  // namespace platform
