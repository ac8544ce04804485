/*
 * Brings up SDL video, a window and an OpenGL ES 3.0 context in that order, throwing if a step
 * fails. The members are declared in the same order, so they are torn down in reverse: context,
 * window, video.
 */
#include "platform/sdl/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

namespace platform {
namespace {

/// SDL falls back on these where there is no display, and the game would run on with nobody to see it.
bool IsStandIn(std::string_view driver) {
    // A driver that was asked for by hint or environment variable is accepted, which also lets the
    // Unseen kind through.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Unseen) {
        // The override priority beats an environment variable that names another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would turn SIGINT and SIGTERM into quit events instead of letting them end
        // the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Touches and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a mouse event.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
    if (IsStandIn(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run when a constructor throws, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const char* title, glm::ivec2 size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
}

}  // namespace platform
