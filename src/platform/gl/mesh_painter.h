#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_batch.h"
#include "platform/gl/frame_cache.h"
#include "platform/gl/mesh_buffers.h"
#include "platform/gl/program.h"
#include "platform/gl/texture_cache.h"

namespace platform {

/// Draws a view's meshes. The small and the recoloured ones go together in one call; a large one is
/// kept on the graphics card and has a call of its own, as has one with a texture.
class MeshPainter {
public:
    MeshPainter(const std::filesystem::path& shaders, TextureCache& textures, int& drawCalls);

    void DrawSolid(const engine::View& view);
    /// Follows `DrawSolid` of the same view.
    void DrawTranslucent(const engine::View& view);
    void EndFrame();

private:
    void DrawBatch(const Program& program, bool translucent);
    void DrawLarge(const Program& program, const engine::View& view, bool translucent);
    void DrawTextured(const engine::View& view, bool translucent);

    Program _solid;
    Program _translucent;
    Program _textured;
    TextureCache& _textures;
    int& _drawCalls;
    FrameCache<MeshBuffers> _kept;
    engine::MeshBatch _batch;
    MeshBuffers _batchBuffers;
    MeshBuffers _texturedBuffers;
};

}  // namespace platform
