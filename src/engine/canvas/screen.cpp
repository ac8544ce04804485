/*
 * Reads the screen's measures from the current runtime's display on each call, or uses the
 * designed size.
 */
#include "engine/canvas/screen.h"

#include "engine/device/display.h"
#include "engine/runtime/runtime.h"

namespace engine {

Vec2 Screen::Size() {
    const Display* display = Runtime::Current().GetDevices().display;
    return display ? display->Size() : DesignedScreen;
}

Rect Screen::SafeArea() {
    const Display* display = Runtime::Current().GetDevices().display;
    return display ? display->SafeArea() : Rect{{0, 0}, DesignedScreen};
}

float Screen::Scale() {
    const Vec2 ratio = Size() / DesignedScreen;
    // Ratios of 2 across and 1.5 up give 1.5, as 2 would overflow the height.
    return std::min(ratio.x, ratio.y);
}

}  // namespace engine
