/*
 * Times whole engine frames with physics and animated figures, using a runtime on a temporary data
 * folder. The scene is built once; each iteration then moves the runners by hand, casts a ray
 * under each and plays one frame without drawing. The runtime lives in an inner block, so it is
 * gone before its folder is deleted.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace {

using namespace engine;

/// A frame of a race: ten animated runners, each casting for the ground, among twenty triggers.
void TenRunners(benchmark::State& state) {
    const auto dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("legwork-runners-{}", getpid());
    {
        Runtime runtime({.contentRoots = {ProjectFolder() / "assets", ProjectFolder() / "tests"},
                         .dataFolder = dataFolder});
        const auto ground = SceneObject::Create("Ground")->AddComponent<BoxCollider>();
        ground->SetSize({20, 1, 500});
        // Half the height down, which puts the top of the ground at zero, where the runners are
        // placed.
        ground->SetCenter({0, -0.5f, 0});
        for (int i = 0; i < 20; ++i) {
            const auto pad = SceneObject::Create("Pad")->AddComponent<BoxCollider>();
            pad->SetIsTrigger(true);
            // The pads lie 5 metres apart from z = 0 to 95, within the stretch that the runners
            // repeat. Pad 13 is at x = -2, z = 65.
            pad->SetCenter({i % 10 - 5, 0, i * 5});
        }
        std::vector<Ref<SceneObject>> runners;
        for (int i = 0; i < 10; ++i) {
            runners.push_back(Instantiate(Resources::Load<SceneObject>("Jogger"), {i - 5, 0, i}, NoRotation));
            runners.back()->AddComponent<RigidBody>();
            runners.back()->AddComponent<CapsuleCollider>()->SetCenter(axis::Up);
        }

        for ([[maybe_unused]] auto iteration : state) {
            for (const Ref<SceneObject> runner : runners) {
                Vec3 place = runner->GetTransform().Position();
                // A step of 0.2 in a sixtieth of a second is 12 metres a second. Wrapping at 100
                // brings the runners over the same pads again.
                place.z = Repeat(place.z + 0.2f, 100);
                runner->GetTransform().SetPosition(place);
                // The ray starts at the centre of the runner's own capsule, hence the need to
                // ignore the runner.
                benchmark::DoNotOptimize(
                    Physics::Raycast(place + axis::Up, -axis::Up, 100, {.ignore = runner}));
            }
            runtime.Frame(1.0f / 60, false);
        }
    }
    std::filesystem::remove_all(dataFolder);
}

BENCHMARK(TenRunners)->Unit(benchmark::kMicrosecond);

}  // namespace
