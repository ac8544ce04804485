/*
 * Owns the single current runtime and drives the game through it. Frame advances the clocks, then
 * alternates the systems' phases with the components' own steps, task resumption and destruction
 * in a fixed order. Systems join through OnPhase and are called by Run; run-locals leave an end
 * function through EndWithRuntime, and End calls those in reverse order. Quit is the orderly
 * ending, while the destructor alone skips the notices and the flush.
 */
#include "engine/runtime/runtime.h"

#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/engine_types.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/stored_settings.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/types/describe.h"

namespace engine {
namespace {

constinit Runtime* current = nullptr;

}  // namespace

void detail::EndWithRuntime(void* local, void (*end)(void*)) {
    Runtime::Current()._locals.emplace_back(local, end);
}

Runtime::Runtime(RuntimeSetup setup) : _setup(std::move(setup)) {
    if (current) throw std::logic_error("there can be only one runtime at a time");
    // Set before the services are built, so that code running during their construction can
    // already call Current().
    current = this;
    try {
        _dataFolder = std::make_unique<DataFolder>(_setup.dataFolder);
        _settings = std::make_unique<StoredSettings>(_setup.dataFolder, &Log::Warning);
        _types = std::make_unique<TypeRegistry>();
        RegisterEngineTypes(*_types);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so without this call
        // `current` would keep pointing at a dead object and no later runtime could start.
        End();
        throw;
    }
}

Runtime::~Runtime() {
    _quitting = true;
    TaskScheduler::Current().StopAll();
    World::Current().Abandon();
    End();
}

void Runtime::End() {
    while (!_locals.empty()) {
        // The entry is taken off before its end function runs and the list is looked at afresh
        // each time, so a local first used during another's end is ended too. `current` is cleared
        // last because end functions may still need it.
        const auto [local, end] = _locals.back();
        _locals.pop_back();
        end(local);
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("there is no runtime");
    return *current;
}

Runtime* Runtime::CurrentIfAny() {
    return current;
}

void Runtime::Frame(float seconds, bool draw) {
    if (_quitting) return;
    World& world = World::Current();
    TaskScheduler& tasks = TaskScheduler::Current();

    Time::BeginFrame(seconds);
    Scenes::AdvanceLoads();
    for (const Phase phase : {Phase::Devices, Phase::Input, Phase::CanvasInput, Phase::ColliderInput})
        Run(phase);
    world.RunStarts();
    RunPhysicsSteps();
    world.RunStep(Step::Frame);
    tasks.Resume(WaitPoint::AfterFrameSteps);
    Run(Phase::Tweens);
    Run(Phase::Animators);
    world.RunStep(Step::Late);
    for (const Phase phase :
         {Phase::Constraints, Phase::Cameras, Phase::Particles, Phase::Layout, Phase::Audio}) {
        Run(phase);
    }
    // Destruction runs before drawing, so what was doomed this frame is not drawn, and again below
    // for what the tasks resumed at the end of the frame have doomed.
    world.RunDestruction();
    if (draw) Draw();
    tasks.Resume(WaitPoint::EndOfFrame);
    world.RunDestruction();
}

void Runtime::RunPhysicsSteps() {
    Time::State& time = *Time::_state;
    // Delta() reads as the fixed step while physics runs and is put back afterwards. With 0.05 s
    // owed, two steps of 0.02 run and about 0.01 stays owed for the next frame, a PhysicsProgress
    // of about 0.5.
    const float frameDelta = std::exchange(time.delta, Time::PhysicsStep);
    for (; time.physicsOwed >= Time::PhysicsStep; time.physicsOwed -= Time::PhysicsStep) {
        World::Current().RunStep(Step::Physics);
        Run(Phase::Physics);
        Run(Phase::Physics2D);
    }
    time.delta = frameDelta;
}

void Runtime::Draw() {
    Run(Phase::Draw);
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) World::Current().TellFocus(focused);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (_setup.devices.audio) _setup.devices.audio->SetPaused(paused);
    World::Current().TellPause(paused);
}

void Runtime::Quit() {
    // The flag goes up first, so a Quit called from a component's own quit handler returns here.
    // The flush comes last to include settings that components store while being told and
    // destroyed.
    if (std::exchange(_quitting, true)) return;
    World::Current().TellQuit();
    World::Current().DestroyEverything();
    TaskScheduler::Current().StopAll();
    _settings->Flush();
}

void Runtime::OnPhase(Phase phase, std::function<void()> step) {
    _phases[static_cast<int>(phase)].push_back(std::move(step));
}

void Runtime::Run(Phase phase) {
    // A deque keeps references to its elements valid when one is appended, so a running step may
    // register another for the same phase, which then runs in this same pass.
    const auto& steps = _phases[static_cast<int>(phase)];
    // By index, since a step may bring up another system.
    for (std::size_t i = 0; i < steps.size(); ++i) Guarded(nullptr, steps[i]);
}

std::filesystem::path ProjectFolder() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe");
    // The root has no relative path, so the loop ends after checking it. For /opt/game/bin/run it
    // looks in /opt/game/bin, /opt/game, /opt and /.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::exists(folder / "assets/project.yaml")) return folder;
    }
    throw std::runtime_error("the assets folder was not found beside or above the program");
}

}  // namespace engine
