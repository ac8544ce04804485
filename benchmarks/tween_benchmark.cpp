/*
 * Times runtime frames at a fixed step of 1/60 second while endless tweens move scene objects.
 * Creating them stays outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

/// A frame in which 10,000 objects are each moved by a tween of their own.
void Tween10k(benchmark::State& state) {
    const auto dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("legwork-tweens-{}", getpid());
    {
        // The inner block ends the runtime before its data folder is removed.
        Runtime runtime({.contentRoots = {ProjectFolder() / "assets"}, .dataFolder = dataFolder});
        for (int i = 0; i < 10'000; ++i) {
            Transform& transform = SceneObject::Create("Mover")->GetTransform();
            // The durations run from 1 to 7, so the tweens do not all turn back in the same frame.
            tween::LocalMove(transform, {i, 1, 2}, 1 + i % 7).SetLoops(Tween::Forever, LoopType::Yoyo);
        }
        for ([[maybe_unused]] auto iteration : state) runtime.Frame(1.0f / 60, false);
    }
    std::filesystem::remove_all(dataFolder);
}

BENCHMARK(Tween10k)->Unit(benchmark::kMicrosecond);

}  // namespace
