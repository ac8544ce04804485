#pragma once

#include "engine/math/math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = axis::Forward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
