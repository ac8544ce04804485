#pragma once

#include "engine/input/input_state.h"

namespace engine {

/// The fingers and keys of this frame. The mouse is the first finger, and "the pointer" is whichever
/// finger has been down the longest. Nothing here asks whether the canvas took a press; a `Touch` tells.
class Input {
public:
    /// In the order in which they came down.
    static std::span<const Touch> Touches() { return State().Touches(); }

    /// A screen point; the last one while no finger is down.
    static Vec2 PointerPosition() { return State().Pointer(); }
    static bool PointerHeld();
    static bool PointerWentDown() { return PointerIs(TouchPhase::Began); }
    /// Also when the press was cancelled.
    static bool PointerWentUp() { return PointerIs(TouchPhase::Ended) || PointerIs(TouchPhase::Canceled); }

    static bool IsHeld(Key key) { return State().IsHeld(key); }
    static bool WentDown(Key key) { return State().WentDown(key); }
    static bool WentUp(Key key) { return State().WentUp(key); }

    /// A key or the pointer.
    static bool AnyHeld() { return State().AnyKeyHeld() || PointerHeld(); }
    static bool AnyWentDown() { return State().AnyKeyWentDown() || PointerWentDown(); }

    /// For the engine's own use. The device is read from the frame after the first call.
    static InputState& State();

private:
    static bool PointerIs(TouchPhase phase) { return !Touches().empty() && Touches().front().phase == phase; }
};

}  // namespace engine
