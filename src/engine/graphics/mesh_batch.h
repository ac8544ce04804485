#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Many meshes as one, in world space, with their surfaces' colours and outlines worked in. Moving a few
/// thousand vertices on the processor costs far less than a draw call for each limb of each figure.
/// It keeps its memory from one frame to the next.
class MeshBatch {
public:
    /// Whether a draw is better batched than drawn from a copy that the renderer keeps.
    static bool Suits(const MeshDraw& draw);

    void Clear();
    /// Ignores the surface's texture.
    void Add(const MeshDraw& draw);

    const Mesh& Merged() const { return _merged; }

private:
    void AddHull(const MeshDraw& draw, Color color, float width);

    Mesh _merged;
};

/// Takes normals to world space, though not to unit length.
glm::mat3 NormalMatrix(const Mat4& world);
/// Whether `world` turns a mesh inside out.
bool Mirrors(const Mat4& world);

}  // namespace engine
