#pragma once

#include "engine/math/math.h"

namespace engine {

/// One of the nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the box, from its bottom left corner.
inline Vec2 ToFractions(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace engine
