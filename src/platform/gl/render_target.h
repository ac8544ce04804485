#pragma once

#include "engine/graphics/quad_list.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// Something to draw on, in two stages: first multisampled and with depth, for the world; then
/// resolved into a texture, on which flat things cost a quarter as much.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    /// Bottom row first.
    GLuint Texture() const { return _texture; }

    void BindMultisampled() const;
    /// Leaves the texture bound to be drawn on.
    void Resolve() const;
    void CopyToWindow(glm::ivec2 corner) const;
    void Read(engine::Bitmap& bitmap) const;

private:
    glm::ivec2 _size;
    GlRenderbuffer _colorSamples;
    GlRenderbuffer _depthSamples;
    GlFramebuffer _multisampled;
    GlTexture _texture;
    GlFramebuffer _resolved;
};

}  // namespace platform
