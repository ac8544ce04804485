// The cost of the engine's core, each beside a floor that does the same work with no engine around it.
#include <benchmark/benchmark.h>

#include "empty_run.h"
#include "engine/content/content_files.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

using namespace benchmarks;

// Does the same sum as BareMover, but reaches its position through the Transform and takes the
// step from the engine's clock.
class Mover final : public Component {
    void OnUpdate() override {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + _velocity * Time::Delta());
    }

    Vec3 _velocity{1, 2, 3};
};

class Prop final : public Component {
public:
    // The names given here are the keys under which the YAML in Instantiate20 sets the fields.
    static void Describe(Type<Prop>& type) {
        type.Field("weight", &Prop::weight);
        type.Field("top", &Prop::top);
    }

    float weight = 1;
    Ref<SceneObject> top;
};

}  // namespace

// Outside the unnamed namespace, where the compiler would see that there is one subclass and call it
// directly.
namespace benchmarks {

struct Stepped {
    virtual ~Stepped() = default;
    virtual void Step(float seconds) = 0;
};

struct BareMover : Stepped {
    // Kept out of line so that each step costs a real call.
    [[gnu::noinline]] void Step(float seconds) override { position += velocity * seconds; }

    Vec3 position{0};
    Vec3 velocity{1, 2, 3};
};

}  // namespace benchmarks

namespace {

// Each mover is a heap object of its own, reached through a base pointer, so the floor still pays
// for the pointer and the virtual call.
void Update10kFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<benchmarks::Stepped>> movers(10'000);
    for (auto& mover : movers) mover = std::make_unique<benchmarks::BareMover>();
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& mover : movers) mover->Step(FrameTime);
    }
}

// The frame before the loop takes the work that new components bring with them, so only steady
// updates are timed. The run is made first, since the objects are created in its runtime.
void UpdateMovers(benchmark::State& state, int count) {
    EmptyRun run;
    for (int i = 0; i < count; ++i) SceneObject::Create("Mover")->AddComponent<Mover>();
    run.Frame();
    for ([[maybe_unused]] auto iteration : state) run.Frame();
}

void Update10k(benchmark::State& state) {
    UpdateMovers(state, 10'000);
}

void Update100k(benchmark::State& state) {
    UpdateMovers(state, 100'000);
}

void Tween10k(benchmark::State& state) {
    EmptyRun run;
    for (int i = 0; i < 10'000; ++i) {
        Transform& transform = SceneObject::Create("Mover")->GetTransform();
        // Durations run from 1 to 7 seconds, so the tweens do not all turn in the same frame;
        // number 9 takes 1 + 9 % 7 = 3 seconds. Looping forever keeps all of them at work however
        // many iterations are made.
        tween::LocalMove(transform, {i, 1, 2}, 1 + i % 7).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    for ([[maybe_unused]] auto iteration : state) run.Frame();
}

// Sixty blocks of 128 bytes, three for each of the twenty objects. They are freed at the end of
// the iteration, so freeing is timed as well. DoNotOptimize keeps the compiler from dropping
// allocations that nobody reads.
void Instantiate20Floor(benchmark::State& state) {
    using Block = std::array<char, 128>;
    for ([[maybe_unused]] auto iteration : state) {
        std::array<std::unique_ptr<Block>, 60> blocks;
        for (auto& block : blocks) block = std::make_unique_for_overwrite<Block>();
        benchmark::DoNotOptimize(blocks);
    }
}

/// Twenty objects with a component each. The frame that destroys them is counted too.
void Instantiate20(benchmark::State& state) {
    EmptyRun run;
    // The type has to be known before the YAML that names it is loaded.
    Runtime::Current().Types().Add<Prop>();
    // The root and its 19 repeated children make the twenty. The root leaves out the weight, so it
    // keeps the default of 1, while the children get 2.
    ContentFiles::Current().Add("resources/Twenty.yaml", R"(
components: [Prop: {top: /}]
children: [{name: "Part{i}", repeat: 19, components: [Prop: {weight: 2, top: /}]}]
)");
    const auto original = Resources::Load<SceneObject>("Twenty");
    for ([[maybe_unused]] auto iteration : state) {
        // Without a frame after each Destroy, the copies would pile up from one iteration to the
        // next.
        Instantiate(original)->Destroy();
        run.Frame();
    }
}

BENCHMARK(Update10kFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(Update10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Update100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tween10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate20Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate20)->Unit(benchmark::kMicrosecond);

}  // namespace
