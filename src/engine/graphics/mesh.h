#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    std::array<std::uint8_t, 4> color{};  ///< Alpha not multiplied in.
    std::uint8_t gloss = 0;
    std::uint8_t glow = 0;  ///< 255 shows the colour as it is, whatever the light.
    std::uint8_t fog = 255;
    std::uint8_t tint = 0;  ///< The slot whose tint it takes, from 1; 0 for none.
};

/// Coloured triangles, clockwise when seen from outside. A mesh never changes once it is sealed.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> solid;        ///< Three indices to a triangle.
    std::vector<std::uint32_t> translucent;  ///< Drawn after everything solid, in this order.

    /// Works out the fields below from the ones above.
    void Seal();

    std::uint64_t id = 0;  ///< Equal for meshes of equal content, so a renderer may keep a copy by it.
    Vec3 center{0};
    Vec3 halfSize{0};
    bool tinted = false;
    /// Every vertex takes the whole of the fog, so that beyond the fog's end the mesh is the fog's colour.
    bool fadesInFog = true;
    /// For each vertex, the way out of the body. Unlike a normal, it is the same on both sides of a
    /// sharp edge, so that an outline does not tear there.
    std::vector<Vec3> outwards;
};

/// Each channel clamped to 0..1 and scaled to a byte.
std::array<std::uint8_t, 4> ToBytes(Color color);

}  // namespace engine
