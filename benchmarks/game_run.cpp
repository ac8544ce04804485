/*
 * Plays the application frame by frame with itself as display and finger, on stored settings
 * prepared beforehand. The constructor writes the settings to a fresh folder, then makes the
 * renderer if one is wanted, and only then starts the application on both. The frame counter
 * drives the rest: the wall clock is worked out from it, and queued touches are handed over when
 * it reaches their frame. Frames that are drawn are timed until the renderer has finished them.
 */
#include "game_run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "empty_run.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"

namespace benchmarks {
namespace {

/// The stored settings of a player twenty minutes in, as the hardship tests keep them.
std::vector<std::string> LateGame() {
    // A file that cannot be opened yields no lines, so it ends in the exception below as well.
    std::ifstream file(engine::ProjectFolder() / "tests" / "hardship" / "late_game.drive");
    std::vector<std::string> settings;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("store ")) settings.push_back(line.substr(6));
    }
    if (settings.empty()) throw std::runtime_error("the late game's settings are missing");
    return settings;
}

// The value is the whole rest of the line, so text with spaces stays in one piece. A type other
// than int or float is stored as a string.
void Write(engine::StoredSettings& settings, const std::string& line) {
    std::istringstream words(line);
    std::string type;
    std::string key;
    words >> type >> key;
    std::string value;
    std::getline(words >> std::ws, value);
    if (type == "int") {
        settings.SetInt(key, std::stoi(value));
    } else if (type == "float") {
        settings.SetFloat(key, std::stof(value));
    } else {
        settings.SetString(key, value);
    }
}

// The process id keeps programs running side by side apart, and the counter keeps the runs within
// one program apart.
std::filesystem::path NewFolder() {
    static std::atomic<int> made = 0;
    return std::filesystem::temp_directory_path() / fmt::format("legwork-game-{}-{}", getpid(), ++made);
}

}  // namespace

GameRun::GameRun(std::string_view scene, bool drawn, const std::vector<std::string>& changes)
    : _folder(NewFolder()) {
    {
        // This block closes the settings before the application opens the same folder. Later
        // writes replace earlier ones under the same key, so the caller's changes come last.
        const engine::DataFolder folder(_folder);
        engine::StoredSettings settings(
            folder.Path(), [](const std::string& problem) { throw std::runtime_error(problem); });
        for (const std::string& line : LateGame()) Write(settings, line);
        Write(settings,
              R"(string BoardLegsDataRunner ["15","14","13","12","11","10","9","8","7","6","5","4"])");
        for (const std::string& line : changes) Write(settings, line);
        if (!settings.Flush()) throw std::runtime_error("the settings could not be written");
    }
    // Has to exist before the application, whose setup takes a pointer to it.
    if (drawn) _renderer.emplace(app::AssetsFolder());
    const auto wallClock = [this] {
        using namespace std::chrono;
        // Starts at twenty past midnight and moves only with the frames, however fast they are
        // played. Multiplying before dividing keeps rounding from adding up: frame 1 is 16,666
        // microseconds in, and frame 900 exactly 15 seconds.
        return sys_days(2030y / January / 1) + minutes(20) +
               _frames * duration_cast<microseconds>(seconds(1)) / 60;
    };
    _application = std::make_unique<app::Application>(
        engine::RuntimeSetup{
            .dataFolder = _folder,
            .seed = 1,
            .devices = {.display = this, .renderer = _renderer ? &*_renderer : nullptr, .input = this},
            .wallClock = wallClock},
        scene);
}

GameRun::~GameRun() {
    // The application goes first, since it holds pointers to this object and the renderer and
    // works on the folder.
    _application.reset();
    std::filesystem::remove_all(_folder);
}

void GameRun::Frame() {
    // Raised before the frame is played, so that the clock and Poll see the number of the current
    // frame.
    ++_frames;
    GetRuntime().Frame(FrameTime, false);
}

void GameRun::Play(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void GameRun::PlayDrawn(int frames) {
    for (int i = 0; i < frames; ++i) DrawnFrame();
}

// Needs a run made with drawn set, as there is no renderer otherwise.
double GameRun::DrawnFrame() {
    const auto start = std::chrono::steady_clock::now();
    ++_frames;
    GetRuntime().Frame(FrameTime, true);
    _renderer->Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Leaves the frame counter alone, so neither the clock nor the touches move on.
double GameRun::Draw() {
    const auto start = std::chrono::steady_clock::now();
    GetRuntime().Draw();
    _renderer->Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The place is worked out now, so an object that moves before the press is not followed. A tap
// after frame 30 presses in frame 31 and lifts in frame 34.
void GameRun::Tap(const engine::SceneObject& object) {
    using Kind = engine::InputEvent::Kind;
    const engine::Vec2 middle =
        engine::WorldBounds(object.GetTransform().LocalToWorld(), engine::LocalRectOf(object)).Center();
    _touches.emplace_back(_frames + 1, engine::InputEvent{Kind::PointerDown, 0, middle});
    _touches.emplace_back(_frames + 4, engine::InputEvent{Kind::PointerUp, 0, middle});
}

void GameRun::Poll(std::vector<engine::InputEvent>& events) {
    // Only the front is looked at, so a touch waits for those queued before it.
    while (!_touches.empty() && _touches.front().first <= _frames) {
        events.push_back(_touches.front().second);
        _touches.erase(_touches.begin());
    }
}

// Gives 0 for no values, and the upper of the two middle ones for an even count: the third
// smallest of four.
double Median(std::vector<double>& values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace benchmarks
