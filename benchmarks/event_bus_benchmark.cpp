// A typed event on the bus, beside the calls that it comes down to.
#include <benchmark/benchmark.h>

#include "empty_run.h"
#include "game/core/events/event_manager.h"

namespace {

using namespace game;

// Shared by both benchmarks, so that an iteration comes down to ten calls in each.
constexpr int ListenerCount = 10;

class Counter final : public Component {
public:
    void Add(int amount) { sum += amount; }

    int sum = 0;
};

// Each listener holds a reference into the array of sums, which must stay in place. DoNotOptimize
// makes the compiler assume that the listeners may have changed, so it cannot work out the calls
// beforehand.
void Raise10Floor(benchmark::State& state) {
    std::array<int, ListenerCount> sums{};
    std::vector<std::function<void(int)>> listeners;
    for (int& sum : sums) listeners.emplace_back([&sum](int amount) { sum += amount; });
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(listeners);
        for (const auto& listener : listeners) listener(1);
    }
}

// The manager is added before Instance is used, and registration is over before the loop, so only
// raising is timed. The event is registered and raised with the same argument type, int.
void Raise10(benchmark::State& state) {
    constexpr std::string_view Event = "OnChangeCharacterLegsLevel";
    const benchmarks::EmptyRun run;
    SceneObject::Create("Bus")->AddComponent<EventManager>();
    for (int i = 0; i < ListenerCount; ++i) {
        Counter& counter = *SceneObject::Create("Counter")->AddComponent<Counter>();
        EventManager::Instance()->RegisterForEvent<int>(Event, {&counter, &Counter::Add});
    }
    for ([[maybe_unused]] auto iteration : state) EventManager::Instance()->RaiseEvent<int>(Event, 1);
}

BENCHMARK(Raise10Floor);
BENCHMARK(Raise10);

}  // namespace
