#pragma once

#include "engine/math/math.h"

namespace engine {

/// What the game fills of the display, in pixels from the bottom left. Without a display it has the
/// designed size.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Rect SafeArea();
    /// The pixels to a canvas unit: the most with which the designed screen still fits.
    static float Scale();
};

}  // namespace engine
