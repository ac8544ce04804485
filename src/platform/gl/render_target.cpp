/*
 * Owns a multisampled framebuffer with colour and depth, and a plain one whose colour is a
 * texture. A frame is drawn on the first, and `Resolve` averages its samples into the second, from
 * which the window copy and the read-back are taken. Both therefore show the picture as it was at
 * the last `Resolve`, with whatever was drawn on the texture since.
 */
#include "platform/gl/render_target.h"

#include <fmt/core.h>

namespace platform {
namespace {

// OpenGL ES 3.0 promises at least this many for the formats used here.
constexpr GLsizei Samples = 4;

void Attach(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Leaves `to` bound for drawing. A scissor test that is still on would cut the copy.
void Blit(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 corner) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    Attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    Attach(_depthSamples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {}x{} pixels", size.x, size.y));
    }

    glBindTexture(GL_TEXTURE_2D, _texture);
    // This storage cannot be resized, so another size takes another target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void RenderTarget::BindMultisampled() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
}

void RenderTarget::Resolve() const {
    // OpenGL ES allows no shift or scaling while resolving samples, so the corner is 0, 0 here.
    // Placing the picture elsewhere is left to `CopyToWindow`, which starts from the resolved
    // copy.
    Blit(_multisampled, _resolved, _size, {0, 0});
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyToWindow(glm::ivec2 corner) const {
    Blit(_resolved, 0, _size, corner);
}

void RenderTarget::Read(engine::Bitmap& bitmap) const {
    const std::ptrdiff_t pitch = std::ptrdiff_t{_size.x} * 4;
    bitmap.width = _size.x;
    bitmap.height = _size.y;
    bitmap.pixels.resize(pitch * _size.y);
    // Tells `TextureCache` that its copy of this bitmap is out of date.
    ++bitmap.version;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first, so rows are swapped from the outside in. Of 5 rows, 0 and
    // 4 change places, then 1 and 3, and the middle one stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        const auto top = bitmap.pixels.begin() + row * pitch;
        std::swap_ranges(top, top + pitch, bitmap.pixels.end() - (row + 1) * pitch);
    }
}

}  // namespace platform
