#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/gl/program.h"

namespace platform {

/// Draws the sky's gradient where nothing else has been drawn. Below the horizon the sky has one
/// colour, to which the view was cleared, so those pixels are not visited at all.
class SkyPainter {
public:
    SkyPainter(const std::filesystem::path& shaders, int& drawCalls);

    void Draw(const engine::View& view);

private:
    Program _program;
    int& _drawCalls;
    GlVertexArray _noVertices;
};

}  // namespace platform
