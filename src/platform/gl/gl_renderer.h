#pragma once

#include <filesystem>

#include "engine/device/renderer.h"
#include "platform/gl/mesh_painter.h"
#include "platform/gl/quad_painter.h"
#include "platform/gl/sky_painter.h"
#include "platform/gl/texture_cache.h"

namespace platform {

inline constexpr engine::Color BarColor{0.08f, 0.09f, 0.18f};

/// Draws frames with OpenGL ES 3.0 into a picture of its own, which can then be shown or read. A
/// context must be current from before it is made until it is gone.
class GlRenderer final : public engine::Renderer {
public:
    explicit GlRenderer(const std::filesystem::path& shaders);

    void Draw(const engine::DrawList& frame) override;
    void Capture(const engine::View& view, engine::Bitmap& picture) override;

    /// Copies the last frame to the middle of the window, with bars around it where that is larger.
    void Present(glm::ivec2 windowSize);
    void ReadFrame(engine::Bitmap& picture);
    /// Of the last frame.
    int DrawCalls() const { return _drawCalls; }

private:
    void DrawOnTexture(const engine::View& view, const RenderTarget& target);
    void DrawView(const engine::View& view);

    int _drawCalls = 0;
    TextureCache _textures;
    MeshPainter _meshes;
    SkyPainter _sky;
    QuadPainter _quads;
    std::optional<RenderTarget> _screen;
};

}  // namespace platform
