#pragma once

#include <memory>

#include "app/application.h"
#include "engine/device/display.h"
#include "engine/device/input_device.h"
#include "engine/storage/stored_settings.h"
#include "platform/sdl/offscreen_renderer.h"

namespace drive {

struct SessionSetup {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> extraContent;
    std::uint64_t seed = 0;
    engine::Vec2 windowSize = engine::DesignedScreen;
    bool debug = false;  ///< Offers the debug panel.
};

/// The device that a script plays on: a screen, a finger and a wall clock, on which the game is started
/// and stopped. Time passes only in `Step`, a frame at a time.
class Session final : engine::Display, engine::InputDevice {
public:
    static constexpr double UsualFrame = 1.0 / 60;
    /// A frame can be as long as this, ten times as long as the game counts one.
    static constexpr double LongestFrame = 1;

    explicit Session(SessionSetup setup);

    bool IsRunning() const { return _application != nullptr; }
    /// Starts the game and plays its first frame.
    void Start(std::string_view firstScene = {});
    void Quit();
    /// Stops the game without letting it save.
    void Kill();

    void Step(int steps = 1);
    /// Is called after each step.
    void AfterEachStep(std::function<void()> look) { _afterStep = std::move(look); }
    /// The real time of each frame from now on, as on a machine that draws slowly: more than 0 and at most
    /// `LongestFrame`. The game counts a frame longer than its own longest as that.
    void SetFrameTime(double seconds) { _frame = seconds; }
    /// The real time that has been played, over all starts.
    double Elapsed() const { return _elapsed; }
    void Wait(double seconds);
    /// Plays until the condition holds, and says whether it did within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Arrives in the next step.
    void Send(const engine::InputEvent& event) { _events.push_back(event); }
    /// Saves as a pause does. No frame passes, so what is stored afterwards is what was saved.
    void GoToBackgroundAndReturn();
    void MoveClock(double seconds);
    /// Also works while the game is not running.
    void Store(const std::function<void(engine::StoredSettings&)>& write);
    void Shoot(const std::filesystem::path& file);

    /// The errors that the game has logged, over all starts.
    int ErrorCount() const { return _errorCount; }

private:
    engine::Vec2 Size() const override { return engine::ScreenWithin(_setup.windowSize); }
    void Poll(std::vector<engine::InputEvent>& events) override;
    std::chrono::system_clock::time_point WallClock() const;
    void Log(engine::LogLevel level, std::string_view message);

    SessionSetup _setup;
    std::vector<engine::InputEvent> _events;
    std::function<void()> _afterStep;
    double _frame = UsualFrame;
    double _elapsed = 0;
    double _clockShift = 0;
    int _errorCount = 0;
    platform::OffscreenRenderer _renderer;
    std::unique_ptr<app::Application> _application;
};

}  // namespace drive
