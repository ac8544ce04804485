/*
 * Keeps one input state per run and advances it from the runtime's input device in the input
 * phase.
 */
#include "engine/input/input.h"

#include "engine/runtime/runtime.h"

namespace engine {

namespace {

struct InputSystem {
    InputSystem() {
        Runtime::Current().OnPhase(Phase::Input,
                                   [this] { state.Advance(Runtime::Current().GetDevices().input); });
    }

    InputState state;
};

}  // namespace

bool Input::PointerHeld() {
    // The phase counts too: a lifted finger is still listed in its last frame.
    return !Touches().empty() && Touches().front().IsDown();
}

InputState& Input::State() {
    static RunLocal<InputSystem> system;
    return system->state;
}

}  // namespace engine
