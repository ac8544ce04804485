// Each shipped scene drawn on the offscreen renderer at the designed size, and the change to it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/scene/scenes.h"
#include "figures.h"
#include "game_run.h"

namespace {

using namespace benchmarks;

constexpr std::array<std::string_view, 6> ShippedScenes{"Run", "Gym", "Outfits", "Map", "Race-New", "Race"};

/// The name without its dash, so that a benchmark's name is one word.
std::string Word(std::string_view scene) {
    std::string word(scene);
    std::erase(word, '-');
    return word;
}

/// Time is the median frame's drawing, the frame played before it is not counted. Also counts the draw
/// calls of the last frame.
void DrawScene(benchmark::State& state, std::string_view scene) {
    GameRun run(scene, true);
    run.PlayDrawn(30);
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        run.Frame();
        times.push_back(run.Draw());
        state.SetIterationTime(times.back());
    }
    SetFigures(state, {{"median_ms", Median(times) * 1e3}, {"draws", run.Renderer().DrawCalls()}});
}

/// From the run, what the scene takes to be built, put in place and drawn once.
void ChangeTo(benchmark::State& state, std::string_view scene) {
    GameRun run("Run", true);
    run.PlayDrawn(10);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::Scenes::LoadNow("Run");
        run.DrawnFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine::Scenes::LoadNow(scene);
        run.DrawnFrame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string_view scene : ShippedScenes) {
        benchmark::RegisterBenchmark(("Draw" + Word(scene)).c_str(), DrawScene, scene)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(1)
            ->Repetitions(3);
        benchmark::RegisterBenchmark(("ChangeTo" + Word(scene)).c_str(), ChangeTo, scene)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3)
            ->Repetitions(1);
    }
    return true;
}();

}  // namespace
