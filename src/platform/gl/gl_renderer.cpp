/*
 * Draws views with a render texture first, then the remaining views and the canvas into an
 * offscreen target that Present copies to the window. DrawView does the work for all of them, and
 * relies on GL state that it puts back itself or sets anew. Colours have alpha multiplied in, as
 * the blend function expects. Present and ReadFrame use the last frame drawn, and do nothing
 * before the first Draw.
 */
#include "platform/gl/gl_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace platform {

using namespace engine;

namespace {

glm::ivec2 Pixels(Vec2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

// A target has at least one pixel each way, even for an empty viewport.
glm::ivec2 TargetSize(Vec2 size) {
    return glm::max(Pixels(size), 1);
}

Color ClearColor(const View& view) {
    if (view.background == Background::None) return Color::Clear();
    return view.background == Background::Sky ? view.atmosphere.skyHorizon : view.backgroundColor;
}

void Clear(Color color) {
    // A clear is not blended, so alpha is multiplied in here to match drawn pixels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearViewport(const View& view) {
    const glm::ivec2 corner = Pixels(view.viewport.min);
    // Corners are rounded, not sizes, so views that share an edge meet exactly: edges at 0, 33.4
    // and 66.8 give widths of 33 and 34.
    const glm::ivec2 size = Pixels(view.viewport.max) - corner;
    // A clear ignores the viewport but obeys the scissor. Left on, the scissor would also cut
    // later clears of whole targets.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    Clear(ClearColor(view));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

GlRenderer::GlRenderer(const std::filesystem::path& shaders)
    : _meshes(shaders, _textures, _drawCalls),
      _sky(shaders, _drawCalls),
      _quads(shaders, _textures, _drawCalls) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlRenderer::Draw(const DrawList& frame) {
    _drawCalls = 0;
    // These go first so that what is drawn on the screen afterwards can show this frame's
    // textures.
    for (const View& view : frame.views) {
        if (view.renderTexture == 0) continue;
        DrawOnTexture(view, _textures.Target(view.renderTexture, TargetSize(view.viewport.Size())));
    }

    const glm::ivec2 size = TargetSize(frame.screenSize);
    if (!_screen || _screen->Size() != size) _screen.emplace(size);
    _screen->BindMultisampled();
    // Clearing a whole target is much cheaper than clearing a part, so the first view has it all.
    const auto first = std::ranges::find(frame.views, 0u, &View::renderTexture);
    const bool covered = first != frame.views.end() && first->background != Background::None;
    Clear(covered ? ClearColor(*first).WithAlpha(1) : BarColor);
    // Without a screen view `first` is the end and the loop does not run. The first view is not
    // cleared again, since its colour already fills the target.
    for (auto view = first; view != frame.views.end(); ++view) {
        if (view->renderTexture != 0) continue;
        if (view != first && view->background != Background::None) ClearViewport(*view);
        DrawView(*view);
    }
    _screen->Resolve();
    glEnable(GL_BLEND);
    if (frame.canvas)
        _quads.Draw(*frame.canvas, glm::ortho(0.0f, frame.screenSize.x, 0.0f, frame.screenSize.y));

    _meshes.EndFrame();
    _textures.EndFrame();
}

void GlRenderer::Capture(const View& view, Bitmap& picture) {
    // A target of its own leaves the last frame in `_screen` for Present and ReadFrame.
    const RenderTarget target(TargetSize(view.viewport.Size()));
    DrawOnTexture(view, target);
    target.Read(picture);
}

void GlRenderer::Present(glm::ivec2 windowSize) {
    if (!_screen) return;
    if (windowSize != _screen->Size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Clear(BarColor);
    }
    // Centres the frame: 1000 pixels in a window of 1200 start at 100. A frame larger than the
    // window gets a negative offset.
    _screen->CopyToWindow((windowSize - _screen->Size()) / 2);
}

void GlRenderer::ReadFrame(Bitmap& picture) {
    if (_screen) _screen->Read(picture);
}

void GlRenderer::DrawOnTexture(const View& view, const RenderTarget& target) {
    target.BindMultisampled();
    Clear(ClearColor(view));
    DrawView(view);
    target.Resolve();
}

void GlRenderer::DrawView(const View& view) {
    const glm::ivec2 corner = Pixels(view.viewport.min);
    const glm::ivec2 size = Pixels(view.viewport.max) - corner;
    glViewport(corner.x, corner.y, size.x, size.y);
    // Depth is cleared only while it may be written, and the previous call left writing off.
    glDepthMask(GL_TRUE);
    // A clear of the whole target is the cheap one.
    glClear(GL_DEPTH_BUFFER_BIT);
    // What later views and the canvas hide is not filled.
    std::optional<Rect> within;
    if (view.drawn != view.viewport) {
        const glm::ivec2 from = Pixels(view.drawn.min);
        // Clamped because GL rejects a negative scissor size. With nothing visible, the view ends
        // after its depth clear.
        const glm::ivec2 drawn = glm::max(Pixels(view.drawn.max) - from, 0);
        if (drawn.x == 0 || drawn.y == 0) return;
        within = view.drawn;
        glEnable(GL_SCISSOR_TEST);
        glScissor(from.x, from.y, drawn.x, drawn.y);
    }

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _meshes.DrawSolid(view);
    // Solid meshes have written their depth; what follows is tested against it but writes none.
    // The sky comes before anything blended, which needs its background in place.
    glDepthMask(GL_FALSE);
    if (view.background == Background::Sky) _sky.Draw(view);

    glEnable(GL_BLEND);
    _meshes.DrawTranslucent(view);
    // Quads are drawn whichever way they face.
    glDisable(GL_CULL_FACE);
    const Mat4 worldToClip = view.projection * view.worldToCamera;
    _quads.Draw(view.quads, worldToClip, within);
    // Overlay quads skip the depth test and so lie over the whole view.
    glDisable(GL_DEPTH_TEST);
    _quads.Draw(view.overlayQuads, worldToClip, within);
    // Otherwise the next view's depth clear would be confined to this view's area.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
