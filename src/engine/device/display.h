#pragma once

#include "engine/math/math.h"

namespace engine {

/// The part of the window that the game fills. A window wider than 3:4 has bars beside it, which
/// the engine knows nothing of: screen points are pixels from this area's bottom left corner.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec2 Size() const = 0;
    /// The part that no notch or system bar covers.
    virtual Rect SafeArea() const { return {{0, 0}, Size()}; }
};

}  // namespace engine
