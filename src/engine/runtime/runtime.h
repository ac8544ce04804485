// One run of the game, from its start to its end.
//
// There is one runtime at a time, and everything that looks static in the engine and the game
// belongs to it. `Quit` ends it in order: components are told and destroyed, the stored settings are
// flushed. Destroying it without `Quit` is like a kill: no component hears of it and nothing is saved.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/devices.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_local.h"

namespace engine {

class DataFolder;
class StoredSettings;
class TypeRegistry;

/// The places in a frame where the engine's systems do their work, in their order.
enum class Phase {
    Devices,  ///< Before anything else: what has arrived from other threads.
    Input,    ///< Then presses on the canvas, and on colliders; the starts follow.
    CanvasInput,
    ColliderInput,
    Physics,  ///< Once for each physics step, after the components' own.
    Physics2D,
    Tweens,  ///< After the frame steps and the tasks.
    Animators,
    Constraints,  ///< After the late steps.
    Cameras,
    Particles,
    Layout,
    Audio,
    Draw,  ///< After destruction, and only in a frame that is drawn.
};

struct RuntimeSetup {
    /// Folders laid out like `assets/`. A file in a later one hides its namesake in an earlier one.
    std::vector<std::filesystem::path> contentRoots;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// Whether the debug panel was asked for.
    bool debug = false;
    Devices devices;
    /// Without one, the wall clock starts on a fixed day and keeps pace with real time.
    std::function<std::chrono::system_clock::time_point()> wallClock;
    /// Without one, the log goes to standard error.
    std::function<void(LogLevel, std::string_view)> log;
};

class Runtime {
public:
    /// Throws when the data folder cannot be had, for one because another instance is using it.
    explicit Runtime(RuntimeSetup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static Runtime* CurrentIfAny();

    /// Plays one frame that took `seconds` of real time.
    void Frame(float seconds, bool draw = true);
    /// Draws things as they stand, without time passing.
    void Draw();
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void Quit();
    bool IsQuitting() const { return _quitting; }

    /// Has a system's `step` run in every frame from now on. A system is usually a `RunLocal` whose
    /// constructor calls this, so that it costs nothing until something needs it.
    void OnPhase(Phase phase, std::function<void()> step);

    const RuntimeSetup& Setup() const { return _setup; }
    const Devices& GetDevices() const { return _setup.devices; }
    /// Holds the engine's types from the start; the game adds its own.
    TypeRegistry& Types() { return *_types; }
    StoredSettings& Settings() { return *_settings; }
    const std::filesystem::path& DataPath() const { return _setup.dataFolder; }
    int ErrorCount() const { return _errorCount; }

private:
    friend class Log;
    friend void detail::EndWithRuntime(void* local, void (*end)(void*));

    void Run(Phase phase);
    void RunPhysicsSteps();
    void End();

    RuntimeSetup _setup;
    std::unique_ptr<DataFolder> _dataFolder;
    std::unique_ptr<StoredSettings> _settings;
    std::unique_ptr<TypeRegistry> _types;
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Draw) + 1> _phases;
    std::vector<std::pair<void*, void (*)(void*)>> _locals;
    int _errorCount = 0;
    bool _focused = true;
    bool _paused = false;
    bool _quitting = false;
};

/// The stored settings of the current runtime.
inline StoredSettings& Stored() {
    return Runtime::Current().Settings();
}

/// The folder that holds `assets/`, found by looking upwards from the running program.
std::filesystem::path ProjectFolder();

}  // namespace engine
