#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/application.h"
#include "game/running/runner/character.h"

namespace {

using namespace game;

/// A frame of the real race scene with five racers under way, without drawing. The player keeps to the right
/// lane of the first track, which no obstacle blocks.
void RaceFrame(benchmark::State& state) {
    constexpr float FrameTime = 1.0f / 60;
    constexpr Vec3 ClearLane{2.8f, 0, 0};
    constexpr float From = 30;
    constexpr float To = 330;
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("legwork-race-{}", getpid());
    {
        const app::Application application({.dataFolder = dataFolder}, "Race-New");
        Runtime& runtime = Runtime::Current();
        const auto progress = [] { return Character::Instance()->GetTransform().Position().z; };
        for ([[maybe_unused]] auto iteration : state) {
            if (progress() < From || progress() > To) {
                state.PauseTiming();
                Scenes::LoadNow("Race-New");
                Character::Instance()->GetTransform().SetPosition(ClearLane);
                while (progress() < From) runtime.Frame(FrameTime, false);
                state.ResumeTiming();
            }
            runtime.Frame(FrameTime, false);
        }
    }
    std::filesystem::remove_all(dataFolder);
}

BENCHMARK(RaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
