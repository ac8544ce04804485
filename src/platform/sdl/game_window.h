#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/device/display.h"
#include "engine/device/input_device.h"
#include "engine/device/renderer.h"
#include "platform/sdl/gl_window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace platform {

class GlRenderer;

/// The player's window: the screen, the renderer that fills it, and the mouse, touches and keys on it.
class GameWindow final : public engine::Display, public engine::InputDevice, public engine::Renderer {
public:
    /// Without a `size`, as near to the designed size as the desktop has room for.
    GameWindow(const char* title, std::optional<glm::ivec2> size, const std::filesystem::path& assets);
    ~GameWindow() override;

    /// Takes in what has happened to the window. Called once before each frame.
    void Pump();
    /// The window was closed, or the process was told to end.
    bool QuitRequested() const { return _quitRequested; }
    bool Focused() const { return _focused; }
    bool Hidden() const { return _hidden; }

    engine::Vec2 Size() const override;
    std::string Locale() const override;
    void Poll(std::vector<engine::InputEvent>& events) override;
    void Draw(const engine::DrawList& frame) override;
    void Capture(const engine::View& view, engine::Bitmap& picture) override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleTouch(const SDL_TouchFingerEvent& touch);
    void AddMouseEvent(engine::InputEvent::Kind kind, int x, int y);
    /// `fraction` runs from (0, 0) at the window's top left to (1, 1).
    engine::Vec2 ToScreenPoint(engine::Vec2 fraction) const;

    GlWindow _window;
    std::unique_ptr<GlRenderer> _renderer;
    glm::ivec2 _pixels{1};
    std::vector<engine::InputEvent> _events;
    /// The system's id of the touch that each finger number stands for.
    std::array<std::optional<std::int64_t>, 10> _fingers;
    engine::Vec2 _mouse{0};
    bool _quitRequested = false;
    bool _focused = true;
    bool _hidden = false;
};

}  // namespace platform
