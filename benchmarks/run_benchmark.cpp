// The run as a player has it some twenty minutes in: its frames, and the frames around its big moments.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/canvas/graphics/rich_text.h"
#include "engine/scene/scenes.h"
#include "figures.h"
#include "game/core/events/event_manager.h"
#include "game/meta/world_ranking/fake_leaderboard_manager.h"
#include "game/ui/windows/window_manager.h"
#include "game_run.h"

namespace {

using namespace benchmarks;

/// How many frames of a run are measured before the game starts anew, so that no checkpoint comes.
constexpr int RunStretch = 900;

/// A frame of the run in full flow, with a full board, without drawing. Counts what the median frame
/// allocates, too.
void RunFrame(benchmark::State& state) {
    std::optional<GameRun> run;
    std::vector<double> allocations;
    allocations.reserve(1'000'000);
    int left = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (left-- == 0) {
            state.PauseTiming();
            run.reset();
            run.emplace("Run", false);
            run->Play(120);
            left = RunStretch;
            state.ResumeTiming();
        }
        const std::int64_t before = Allocations();
        run->Frame();
        if (allocations.size() < allocations.capacity()) allocations.push_back(Allocations() - before);
    }
    SetFigures(state, {{"allocations", Median(allocations)}});
}

bool IsOpen(const char* windowClass) {
    const auto window =
        game::WindowManager::Instance() ? game::WindowManager::GetWindow(windowClass) : nullptr;
    return window && window->IsOpen();
}

/// Plays drawn frames until `done` holds, for at most a minute, and gives the slowest frame as the time.
/// `done` is asked once after each frame.
template <class Done>
void WorstFrame(benchmark::State& state, GameRun& run, Done done) {
    double worst = 0;
    bool came = false;
    for (int frame = 0; frame < 60 * 60 && !came; ++frame) {
        worst = std::max(worst, run.DrawnFrame());
        came = done();
    }
    if (!came) state.SkipWithError("the moment never came");
    state.SetIterationTime(worst);
}

/// From a second before the line until the checkpoint's window has gone again, drawn.
void CheckpointWorstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        GameRun run(
            "Run", true,
            {R"(string PlayerRunDistanceRunner {"CheckpointDistanceInMiles":1.25,"AccumulatedCheckpointDistance":3.25,"CurrentDistance":1.245,"TotalDistance":3.245,"StartLeaderboardPosition":76,"EndLeaderboardPosition":76,"CurrentPayment":8000})"});
        run.PlayDrawn(30);
        state.ResumeTiming();
        bool opened = false;
        WorstFrame(state, run, [&] {
            opened = opened || IsOpen("CheckpointReachWindow");
            return opened && !IsOpen("CheckpointReachWindow");
        });
    }
}

/// The last checkpoint of a location, its payout and the chest's window, drawn.
void ChestWorstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        GameRun run(
            "Run", true,
            {"int RunnerLocation1 2", "int LocationsIndexRunner 0", "float SpeedRunner -4",
             R"(string PlayerRunDistanceRunner {"AccumulatedCheckpointDistance":1.11,"TotalDistance":1.11,"CurrentPayment":500})"});
        run.PlayDrawn(30);
        state.ResumeTiming();
        bool tapped = false;
        int afterOpening = 3 * 60;
        WorstFrame(state, run, [&] {
            // As a player does: once the payout's countdown shows, the base claim is tapped; then the
            // chest comes and is watched for three seconds.
            const auto countdown = engine::FindObject("PayoutWindow/Exit/Countdown");
            if (!tapped && countdown && !countdown->GetComponent<engine::RichText>()->Text().empty()) {
                run.Tap(*engine::FindObject("PayoutWindow/Exit/BaseClaim"));
                tapped = true;
            }
            return IsOpen("RaceChestWindow") && --afterOpening == 0;
        });
    }
}

/// The frame in which the world's leaderboard is rebuilt at its largest, drawn.
void LeaderboardWorstFrame(benchmark::State& state) {
    GameRun run("Run", true, {"int TotalPlayers 300000"});
    run.PlayDrawn(120);
    for ([[maybe_unused]] auto iteration : state) {
        game::EventManager::Instance()->RaiseEvent<int>("OnChangeCharacterLegsLevel", 15);
        game::EventManager::Instance()->RaiseEvent(game::events::UpdateWorldWideLeaderboard);
        state.SetIterationTime(run.DrawnFrame());
    }
}

BENCHMARK(RunFrame)->Unit(benchmark::kMicrosecond);
// A worst frame over many frames needs no repetitions.
BENCHMARK(CheckpointWorstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK(ChestWorstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(LeaderboardWorstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
