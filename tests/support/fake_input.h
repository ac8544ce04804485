/*
 * Stands in for the touch screen, keyboard and display of a device. A test's calls queue events in
 * order, and the runtime collects them through `Poll`.
 */
#pragma once

#include "engine/device/display.h"
#include "engine/device/input_device.h"

namespace engine {

/// Hands the runtime, in its next frame, whatever a test has done.
class FakeInput final : public InputDevice {
public:
    void Down(Vec2 point, int finger = 0) { Send({InputEvent::Kind::PointerDown, finger, point}); }
    void Move(Vec2 point, int finger = 0) { Send({InputEvent::Kind::PointerMove, finger, point}); }
    void Up(Vec2 point, int finger = 0) { Send({InputEvent::Kind::PointerUp, finger, point}); }
    /// Takes two frames to arrive.
    void Tap(Vec2 point) {
        // Both events go into the queue at once; spreading them over frames is not done here.
        Down(point);
        Up(point);
    }
    void Press(Key key) { Send({.kind = InputEvent::Kind::KeyDown, .key = key}); }
    void Release(Key key) { Send({.kind = InputEvent::Kind::KeyUp, .key = key}); }
    void Send(const InputEvent& event) { _events.push_back(event); }

    void Poll(std::vector<InputEvent>& events) override {
        // Appends to what the caller already has, then empties the queue so that no event is
        // delivered twice.
        events.insert(events.end(), _events.begin(), _events.end());
        _events.clear();
    }

private:
    std::vector<InputEvent> _events;
};

// A screen whose `size` a test may change at any time; `Size` reads it anew on each call.
class FakeDisplay final : public Display {
public:
    Vec2 Size() const override { return size; }

    Vec2 size = DesignedScreen;
};

}  // namespace engine
