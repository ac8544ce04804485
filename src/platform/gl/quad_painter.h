#pragma once

#include "engine/graphics/quad_list.h"
#include "platform/gl/program.h"
#include "platform/gl/texture_cache.h"

namespace platform {

/// Draws quad lists, one call to a batch.
class QuadPainter {
public:
    QuadPainter(const std::filesystem::path& shaders, TextureCache& textures, int& drawCalls);

    /// Nothing is drawn outside `within`, screen pixels from the bottom left, when it is given; the scissor
    /// test is then left on and set to it.
    void Draw(const engine::QuadList& quads, const engine::Mat4& toClip,
              const std::optional<engine::Rect>& within = {});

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
