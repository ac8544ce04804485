#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// False only when the box, which `world` places, lies wholly outside.
    bool Touches(const Mat4& world, Vec3 center, Vec3 halfSize) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            const Vec4 local = plane * world;
            return glm::dot(local, Vec4(center, 1)) + glm::dot(glm::abs(Vec3(local)), halfSize) >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;  ///< Facing inwards.
};

}  // namespace engine
