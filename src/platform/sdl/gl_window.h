#pragma once

#include <memory>

#include "engine/math/math.h"

struct SDL_Window;

namespace platform {

/// A window with a current OpenGL ES 3.0 context. The constructor throws one plain line when there is
/// no display or no GL.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        Unseen,  ///< Needs no display.
    };

    GlWindow(Kind kind, const char* title, glm::ivec2 size);

    SDL_Window* Handle() const { return _window.get(); }

private:
    /// SDL's video subsystem, for as long as it lives.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace platform
