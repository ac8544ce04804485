/*
 * Joins an SDL window, its GL renderer and its input into the one object that the engine draws to
 * and polls. Pump must run before each frame: it refreshes the drawable size in `_pixels`, then
 * sorts SDL's events into state flags and a queue of InputEvents. Poll hands that queue over, and
 * Draw renders and swaps. Mouse and touch positions both pass through ToScreenPoint, which turns
 * window fractions into points on the game's screen.
 */
#include "platform/sdl/game_window.h"

#include <SDL.h>

#include "platform/gl/gl_renderer.h"

namespace platform {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr glm::ivec2 SmallestWindow{180, 240};

std::optional<Key> ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_W: return Key::W;
        default: return std::nullopt;
    }
}

// Keeps the designed proportions and looks only at the height. A usable height of 848 leaves 800
// under the title bar, so a design of 720 by 1280 would become 450 by 800. When SDL cannot tell
// the bounds, the window keeps its size.
void ShrinkToDesktop(SDL_Window* window) {
    constexpr int TitleBar = 48;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) return;
    const float height = static_cast<float>(room.h - TitleBar);
    if (height >= DesignedScreen.y) return;
    SDL_SetWindowSize(window, RoundToInt(height * DesignedScreen.x / DesignedScreen.y), RoundToInt(height));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

// `_window` is declared before `_renderer`, so the GL context exists when the renderer is built
// and is still there when it is destroyed. Keep that order.
GameWindow::GameWindow(const char* title, std::optional<glm::ivec2> size, const std::filesystem::path& assets)
    : _window(GlWindow::Kind::OnScreen, title, size.value_or(DesignedScreen)),
      _renderer(std::make_unique<GlRenderer>(assets / "shaders")) {
    if (!size) ShrinkToDesktop(_window.Handle());
    SDL_SetWindowMinimumSize(_window.Handle(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // Until this first call `_pixels` is a placeholder of 1 by 1, and Size would be wrong.
    Pump();
}

// Defined here because the header only declares GlRenderer, and unique_ptr needs the whole type to
// delete it.
GameWindow::~GameWindow() = default;

void GameWindow::Pump() {
    SDL_PumpEvents();
    // Read before the events are handled, since their positions are converted with `_pixels`.
    SDL_GL_GetDrawableSize(_window.Handle(), &_pixels.x, &_pixels.y);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

Vec2 GameWindow::Size() const {
    return ScreenWithin(_pixels);
}

std::string GameWindow::Locale() const {
    // SDL hands over one allocated block, or null when it does not know. The first entry is the
    // most preferred, and only its language is used, such as "en" without a country.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), &SDL_free);
    return preferred && preferred->language ? preferred->language : "";
}

void GameWindow::Poll(std::vector<InputEvent>& events) {
    // Events are appended after what the caller already has, and the queue is cleared so that each
    // arrives once.
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

void GameWindow::Draw(const DrawList& frame) {
    _renderer->Draw(frame);
    _renderer->Present(_pixels);
    SDL_GL_SwapWindow(_window.Handle());
}

void GameWindow::Capture(const View& view, Bitmap& picture) {
    _renderer->Capture(view, picture);
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: AddMouseEvent(Kind::PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            AddMouseEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                          event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            // A wheel event is placed where the mouse was last seen.
            _events.push_back({.kind = Kind::Wheel, .position = _mouse, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat the key-down event; dropping repeats leaves one KeyDown
            // for each press.
            if (const auto key = ToKey(event.key.keysym.scancode); key && !event.key.repeat) {
                _events.push_back(
                    {.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
            }
            break;
        default: break;
    }
}

void GameWindow::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            // Forgetting the fingers makes later moves and lifts of these touches find no slot, so
            // they are ignored after the cancel.
            _fingers = {};
            _events.push_back({.kind = Kind::CancelPointers});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _hidden = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _hidden = false; break;
        default: break;
    }
}

void GameWindow::HandleTouch(const SDL_TouchFingerEvent& touch) {
    // A touch pad reports fingers too, but the player means them as the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool down = touch.type == SDL_FINGERDOWN;
    const bool up = touch.type == SDL_FINGERUP;
    const std::optional<std::int64_t> id = touch.fingerId;
    // A new touch takes the first free slot, and other events look up the slot that holds their
    // id. If touches hold 0 and 1 and the first lifts, the next one gets 0 while the other stays
    // 1. An eleventh touch at once finds no slot and is ignored.
    const auto finger = std::ranges::find(_fingers, down ? std::nullopt : id);
    if (finger == _fingers.end()) return;
    *finger = up ? std::nullopt : id;

    InputEvent event{.finger = static_cast<int>(finger - _fingers.begin()),
                     .position = ToScreenPoint({touch.x, touch.y})};
    if (down) event.kind = Kind::PointerDown;
    if (up) event.kind = Kind::PointerUp;
    _events.push_back(event);
}

void GameWindow::AddMouseEvent(Kind kind, int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.Handle(), &points.x, &points.y);
    // Half a point is added to aim at the middle of the mouse's cell. Dividing by the size in
    // points makes this independent of pixel density: x = 50 in a window 200 points wide is
    // 0.2525, or pixel 101 of 400.
    _mouse = ToScreenPoint((Vec2(x, y) + 0.5f) / Vec2(points));
    _events.push_back({.kind = kind, .position = _mouse});
}

Vec2 GameWindow::ToScreenPoint(Vec2 fraction) const {
    const Vec2 window = _pixels;
    // Flips y to run upwards, then takes off the bars. In a window of 1000 by 800 pixels around a
    // screen of 450 by 800, the side bars are 275 wide, so (0.5, 0.25) becomes (225, 600). A point
    // on the left bar has a negative x.
    return Vec2(fraction.x, 1 - fraction.y) * window - glm::floor((window - Size()) * 0.5f);
}

}  // namespace platform
