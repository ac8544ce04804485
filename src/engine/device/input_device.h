#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Space, Enter, Escape, A, D, E, S, W };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, CancelPointers, Wheel, KeyDown, KeyUp };

    Kind kind = Kind::PointerMove;
    int finger = 0;    ///< The mouse is finger 0.
    Vec2 position{0};  ///< A screen point.
    float wheel = 0;   ///< Notches, away from the player.
    Key key = Key::Space;
};

/// Where touches, the mouse and keys come from.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// Appends what has happened since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
