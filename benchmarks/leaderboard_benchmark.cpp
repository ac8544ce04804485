// The rebuild of the world's leaderboard at its largest, beside sorting as many numbers.
#include <benchmark/benchmark.h>

#include "empty_run.h"
#include "game/core/singletons/systems_data_so.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/game_types.h"
#include "game/meta/world_ranking/fake_leaderboard_manager.h"

namespace {

using namespace game;

constexpr int MostPlayers = 300000;
/// Enough to stand in the middle of the list.
constexpr int MiddlingCups = 5000;

// The numbers are drawn afresh for each iteration, with the timer stopped, because from the second
// one on the sort would otherwise be handed a sorted list.
void Leaderboard300kFloor(benchmark::State& state) {
    RandomSource random;
    std::vector<std::uint32_t> numbers(MostPlayers + 1);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        std::ranges::generate(numbers, [&] { return random.Bits(); });
        state.ResumeTiming();
        std::sort(numbers.begin(), numbers.end());
        benchmark::DoNotOptimize(numbers);
    }
}

// The game's types, the shared data and the cups are set up before the manager is created. The
// number of players is set before the first frame, which is played outside the timing.
void Leaderboard300k(benchmark::State& state) {
    benchmarks::EmptyRun run;
    RegisterGameTypes(Runtime::Current().Types());
    SystemsDataSO::AutoInitialize();
    CurrencyController::Instance()->Add<Cups>(MiddlingCups);
    const auto manager = SceneObject::Create("Leaderboard")->AddComponent<FakeLeaderboardManager>();
    manager->SetTotalPlayers(MostPlayers);
    run.Frame();
    for ([[maybe_unused]] auto iteration : state) {
        // Both calls are timed as one, with no frame played between them, so an iteration holds no
        // other engine work.
        manager->OnLegLeveChanged();
        manager->OnPlayerActive();
    }
}

BENCHMARK(Leaderboard300kFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(Leaderboard300k)->Unit(benchmark::kMillisecond);

}  // namespace
