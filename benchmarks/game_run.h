#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/device/display.h"
#include "engine/device/input_device.h"
#include "engine/scene/scene_object.h"
#include "platform/sdl/offscreen_renderer.h"

namespace benchmarks {

/// The real game on a data folder of its own, as a player some twenty minutes in with a full board has
/// left it, on a screen of the designed size. With `drawn`, frames can be drawn on the offscreen renderer.
class GameRun final : engine::Display, engine::InputDevice {
public:
    /// Each change is a stored setting written over the player's, as "TYPE KEY VALUE" with TYPE one of
    /// int, float and string.
    GameRun(std::string_view scene, bool drawn, const std::vector<std::string>& changes = {});
    ~GameRun() override;
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Runtime& GetRuntime() { return _application->GetRuntime(); }
    platform::OffscreenRenderer& Renderer() { return *_renderer; }

    /// A frame without drawing.
    void Frame();
    void Play(int frames);
    /// Drawn frames, as a player sees them; the first drawing of a scene is done in the first of them.
    void PlayDrawn(int frames);
    /// A frame, drawn and finished, and the seconds it took.
    double DrawnFrame();
    /// Draws the frame that was played last, and gives the seconds until it was finished.
    double Draw();
    /// A finger presses the middle of the object's rectangle on the screen in the next frame, and lifts
    /// three frames later, as a player's does.
    void Tap(const engine::SceneObject& object);

private:
    engine::Vec2 Size() const override { return engine::DesignedScreen; }
    void Poll(std::vector<engine::InputEvent>& events) override;

    std::filesystem::path _folder;
    std::int64_t _frames = 0;
    /// What the finger does, and the frame in which it does it.
    std::vector<std::pair<std::int64_t, engine::InputEvent>> _touches;
    std::optional<platform::OffscreenRenderer> _renderer;
    std::unique_ptr<app::Application> _application;
};

/// The middle of the values; sorts them.
double Median(std::vector<double>& values);

}  // namespace benchmarks
