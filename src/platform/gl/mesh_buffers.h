#pragma once

#include "engine/graphics/mesh.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// A mesh on the graphics card.
class MeshBuffers {
public:
    MeshBuffers();
    /// Holds `mesh` for good.
    explicit MeshBuffers(const engine::Mesh& mesh);

    void Upload(const engine::Mesh& mesh, GLenum usage);
    void Draw(bool translucent, int& drawCalls) const;

private:
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _solidCount = 0;
    std::size_t _translucentCount = 0;
};

}  // namespace platform
