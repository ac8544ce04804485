#pragma once

#include <string>

#include "engine/math/math.h"

namespace engine {

/// The screen for which layouts and camera framings are made.
inline constexpr Vec2 DesignedScreen{540, 960};

/// How many of a window's pixels the game fills.
inline Vec2 ScreenWithin(Vec2 window) {
    return glm::max(Vec2(std::min(window.x, std::floor(window.y * 3 / 4)), window.y), 1.0f);
}

/// The part of the window that the game fills. A window wider than 3:4 has bars beside it, which
/// the engine knows nothing of: screen points are pixels from this area's bottom left corner.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec2 Size() const = 0;
    /// The part that no notch or system bar covers.
    virtual Rect SafeArea() const { return {{0, 0}, Size()}; }
    /// The language that the player has set for what is displayed, such as "es_MX"; empty when unknown.
    virtual std::string Locale() const { return {}; }
};

}  // namespace engine
