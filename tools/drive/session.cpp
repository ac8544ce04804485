/*
 * Runs the game for a script without a real device: the application gets this object as its
 * display and input, along with its wall clock and log, and advances only when a frame is stepped.
 * `Start`, `Wait` and `WaitUntil` all go through `Step`, while sent input waits in a queue until
 * the game polls it. Stepping, shooting and going to the background need a started application;
 * `Store` does not. Elapsed time, clock shift and error count belong to the session, so they carry
 * over from one start to the next.
 */
#include "drive/session.h"

#include "drive/script.h"
#include "engine/storage/data_folder.h"

namespace drive {
using namespace engine;

namespace {

/// The wall clock counts nanoseconds in 64 bits, which is good for about twice this.
constexpr double FurthestClockShift = 100 * 365.25 * 24 * 3600;

}  // namespace

Session::Session(SessionSetup setup) : _setup(std::move(setup)), _renderer(app::AssetsFolder()) {}

void Session::Start(std::string_view firstScene) {
    // Input still queued from an earlier run must not reach the new game.
    _events.clear();
    _application = std::make_unique<app::Application>(
        RuntimeSetup{.contentRoots = _setup.extraContent,
                     .dataFolder = _setup.dataFolder,
                     .seed = _setup.seed,
                     .debug = _setup.debug,
                     .devices = {.display = this, .renderer = &_renderer, .input = this},
                     .wallClock = [this] { return WallClock(); },
                     .log = [this](LogLevel level, std::string_view message) { Log(level, message); }},
        firstScene);
    Step();
}

void Session::Quit() {
    if (_application) _application->GetRuntime().Quit();
    Kill();
}

void Session::Kill() {
    _application.reset();
}

void Session::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Time moves on first, so the wall clock that the frame reads and the warnings it logs
        // already include this frame.
        _elapsed += _frame;
        _application->GetRuntime().Frame(static_cast<float>(_frame), false);
        if (_afterStep) _afterStep();
    }
}

void Session::Wait(double seconds) {
    Step(RoundToInt(seconds / _frame));
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last: at 1/60 s a frame,
    // 0.05 s allows three steps and four tests.
    for (int left = RoundToInt(seconds / _frame); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Session::GoToBackgroundAndReturn() {
    Runtime& runtime = _application->GetRuntime();
    // This stays in the queue until the next step polls it, because no frame is played here.
    Send({InputEvent::Kind::CancelPointers});
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    runtime.SetFocused(true);
}

void Session::MoveClock(double seconds) {
    if (std::abs(_clockShift + seconds) > FurthestClockShift) throw Failure("the clock does not go that far");
    _clockShift += seconds;
}

void Session::Store(const std::function<void(StoredSettings&)>& write) {
    const auto writeThrough = [&](StoredSettings& settings) {
        write(settings);
        if (!settings.Flush()) throw Failure("the setting could not be written");
    };
    if (_application) return writeThrough(Stored());

    const DataFolder folder(_setup.dataFolder);
    StoredSettings settings(folder.Path(),
                            [this](const std::string& problem) { Log(LogLevel::Warning, problem); });
    writeThrough(settings);
}

void Session::Shoot(const std::filesystem::path& file) {
    const int errorsBefore = _errorCount;
    _application->GetRuntime().Draw();
    // The count is the only sign used here that drawing failed, so no picture is saved once it has
    // risen.
    if (_errorCount != errorsBefore) throw Failure("the frame could not be drawn");
    _renderer.SavePng(file, ToInt(_setup.windowSize.x));
}

void Session::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

std::chrono::system_clock::time_point Session::WallClock() const {
    using namespace std::chrono;
    return sys_days(2030y / January / 1) +
           round<system_clock::duration>(duration<double>(Elapsed() + _clockShift));
}

void Session::Log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return;
    _errorCount += level == LogLevel::Error;
    fmt::print(stderr, "{} at {:.2f} s: {}\n", level == LogLevel::Error ? "error" : "warning", Elapsed(),
               message);
}

}  // namespace drive
