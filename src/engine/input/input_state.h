#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/device/input_device.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is down. It is listed from the frame in which
/// it began to the frame in which it ended, and those are never the same.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< A screen point.
    Vec2 start{0};
    Vec2 delta{0};                ///< Since the frame before.
    bool beganOnCanvas = false;   ///< Something on a canvas took the press, so the world does not get it.
    bool beganOnControl = false;  ///< That was a button, toggle, slider or scroll view.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the fingers and keys are doing in one frame.
class InputState {
public:
    /// Moves on a frame. A second change to one finger or key waits for the next frame, with all that
    /// follows it, so the quickest tap is still seen.
    void Advance(InputDevice* device);

    std::span<Touch> Touches() { return _touches; }
    /// Where the first finger is, or where it or the mouse was last.
    Vec2 Pointer() const { return _pointer; }
    float Wheel() const { return _wheel; }

    bool IsHeld(Key key) const { return _held[Bit(key)]; }
    bool WentDown(Key key) const { return (_held & ~_heldBefore)[Bit(key)]; }
    bool WentUp(Key key) const { return (_heldBefore & ~_held)[Bit(key)]; }
    bool AnyKeyHeld() const { return _held.any(); }
    bool AnyKeyWentDown() const { return (_held & ~_heldBefore).any(); }

private:
    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    /// False when the event has to wait.
    bool Apply(const InputEvent& event);
    bool ApplyToFinger(const InputEvent& event);

    std::vector<InputEvent> _waiting;
    std::vector<Touch> _touches;
    Vec2 _pointer{0};
    float _wheel = 0;
    std::bitset<32> _held;
    std::bitset<32> _heldBefore;
};

}  // namespace engine
