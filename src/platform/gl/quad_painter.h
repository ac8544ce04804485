#pragma once

#include "engine/graphics/quad_list.h"
#include "platform/gl/program.h"
#include "platform/gl/texture_cache.h"

namespace platform {

/// Draws quad lists, one call to a batch.
class QuadPainter {
public:
    QuadPainter(const std::filesystem::path& shaders, TextureCache& textures, int& drawCalls);

    void Draw(const engine::QuadList& quads, const engine::Mat4& toClip);

private:
    void ReserveIndices(std::size_t quadCount);

    Program _program;
    TextureCache& _textures;
    int& _drawCalls;
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::size_t _indexedQuads = 0;
};

}  // namespace platform
