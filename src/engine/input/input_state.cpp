/*
 * Turns queued device events into one frame's touches, held keys and wheel movement. Advance first
 * ages the previous frame's state, then applies events in order until one returns false. That
 * event and all after it stay queued, so their order is kept across frames.
 */
#include "engine/input/input_state.h"

namespace engine {

using Kind = InputEvent::Kind;

void InputState::Advance(InputDevice* device) {
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
    // Must come before the new events, since WentDown and WentUp compare the two sets.
    _heldBefore = _held;
    _wheel = 0;

    if (device) device->Poll(_waiting);
    auto next = _waiting.begin();
    while (next != _waiting.end() && Apply(*next)) ++next;
    _waiting.erase(_waiting.begin(), next);

    if (!_touches.empty()) _pointer = _touches.front().position;
}

bool InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: return ApplyToFinger(event);
        case Kind::CancelPointers:
            // A finger that began in this frame must be seen as begun, so the cancelling waits.
            if (std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) return false;
            for (Touch& touch : _touches) {
                if (touch.IsDown()) touch.phase = TouchPhase::Canceled;
            }
            // Keys that are let go while another window has the focus are never reported.
            _held.reset();
            return true;
        case Kind::Wheel: _wheel += event.wheel; return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            // A key changes once per frame: of a press and release polled together, the release
            // waits.
            if (WentDown(event.key) || WentUp(event.key)) return false;
            _held[Bit(event.key)] = event.kind == Kind::KeyDown;
            return true;
    }
    return true;
}

bool InputState::ApplyToFinger(const InputEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.kind == Kind::PointerDown) {
            _touches.push_back({.finger = event.finger, .position = event.position, .start = event.position});
        } else if (event.finger == 0) {
            // Finger 0 moves the pointer even while it is up, as a hovering mouse does.
            _pointer = event.position;
        }
        return true;
    }

    // A finger that has ended ignores moves and releases, but a new press waits until the old
    // touch is dropped.
    if (!touch->IsDown()) return event.kind != Kind::PointerDown;
    if (touch->phase == TouchPhase::Began) return false;

    // Moves within one frame add up: 3 and then 4 make a delta of 7.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

}  // namespace engine
