/*
 * Renders without a visible window and gives frames back as bitmaps or PNG files. Draw, Capture,
 * Picture and DrawCalls reach the renderer through Open, which creates the hidden window and its
 * GL context on first use and keeps them for later calls.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/gl/gl_renderer.h"
#include "platform/sdl/gl_window.h"

namespace platform {
namespace {

// Centres the frame in a wider window: a frame 4 pixels wide in a window of 10 starts at column 3.
// A width no greater than the frame's returns it unchanged, so nothing is cropped.
engine::Bitmap BetweenBars(const engine::Bitmap& frame, int width) {
    if (width <= frame.width) return frame;
    engine::Bitmap window{width, frame.height};
    // Fills the whole window with the bar colour first; the rows copied below then cover the
    // middle.
    for (int i = 0; i < width * frame.height; ++i) {
        for (const float channel : {BarColor.r, BarColor.g, BarColor.b, BarColor.a}) {
            window.pixels.push_back(static_cast<std::uint8_t>(engine::RoundToInt(channel * 255)));
        }
    }
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&frame.pixels[y * frame.width * 4], frame.width * 4,
                    &window.pixels[(y * width + (width - frame.width) / 2) * 4]);
    }
    return window;
}

}  // namespace

// The window comes before the renderer because members are built in order, and GlRenderer needs a
// current context.
struct OffscreenRenderer::Opened {
    explicit Opened(const std::filesystem::path& shaders) : renderer(shaders) {}

    GlWindow window{GlWindow::Kind::Unseen, "", {16, 16}};
    GlRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& assets) : _shaders(assets / "shaders") {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Draw(const engine::DrawList& frame) {
    Open().renderer.Draw(frame);
}

void OffscreenRenderer::Capture(const engine::View& view, engine::Bitmap& picture) {
    Open().renderer.Capture(view, picture);
}

engine::Bitmap OffscreenRenderer::Picture() {
    engine::Bitmap picture;
    Open().renderer.ReadFrame(picture);
    return picture;
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file, int windowWidth) {
    // The surface below borrows these pixels without copying them, so the picture must live until
    // the file is written.
    engine::Bitmap picture = BetweenBars(Picture(), windowWidth);
    // The fourth byte is left out: a screen has no alpha.
    constexpr Uint32 Format =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
    // On either byte order the format reads the bytes as red, green, blue and one ignored, 4 to a
    // pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                           picture.width * 4, Format),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {} ({})", file.string(), SDL_GetError()));
    }
}

int OffscreenRenderer::DrawCalls() {
    return Open().renderer.DrawCalls();
}

void OffscreenRenderer::Finish() {
    // Does not go through Open, so that waiting before anything was drawn creates no GL context.
    if (_opened) glFinish();
}

OffscreenRenderer::Opened& OffscreenRenderer::Open() {
    if (!_opened) _opened = std::make_unique<Opened>(_shaders);
    return *_opened;
}

}  // namespace platform
