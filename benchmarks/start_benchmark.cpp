// The game's start, its peak memory and its idling while hidden, each as another program in a window of
// its own. Needs a display; ./bench brings a virtual one where there is none.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "empty_run.h"
#include "figures.h"

extern char** environ;

namespace {

using namespace benchmarks;
using Clock = std::chrono::steady_clock;

std::filesystem::path Program(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// A program started with its standard output on a pipe.
class Started {
public:
    explicit Started(std::vector<std::string> command) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int failed = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = fdopen(ends[0], "r");
        if (failed != 0) throw std::runtime_error(fmt::format("cannot start {}", command[0]));
    }
    ~Started() {
        if (_pid > 0) End(SIGKILL);
        std::fclose(_output);
    }

    pid_t Pid() const { return _pid; }

    /// Waits for a line of output, and says whether it came.
    bool ReadLine(std::string_view expected) {
        char line[256];
        return std::fgets(line, sizeof line, _output) && std::string_view(line).starts_with(expected);
    }

    /// Its peak memory in megabytes as it says when it quits, or 0.
    double PeakMemory() {
        char line[256];
        long kilobytes = 0;
        while (std::fgets(line, sizeof line, _output)) std::sscanf(line, "peak %ld", &kilobytes);
        return static_cast<double>(kilobytes) / 1024;
    }

    /// Waits until it has ended; sends the signal first, if any.
    void End(int signal = 0) {
        if (signal != 0) kill(_pid, signal);
        int status = 0;
        waitpid(std::exchange(_pid, 0), &status, 0);
    }

private:
    pid_t _pid = 0;
    FILE* _output = nullptr;
};

/// Time until the first frame is shown, and the peak memory as the figure `peak_mb`.
void MeasureStart(benchmark::State& state, const std::vector<std::string>& command) {
    double peak = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        Started program(command);
        if (!program.ReadLine("drawn")) {
            state.SkipWithError("it showed no frame");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        peak = std::max(peak, program.PeakMemory());
        program.End();
    }
    SetFigures(state, {{"peak_mb", peak}});
}

void BareWindowStart(benchmark::State& state) {
    MeasureStart(state, {Program("legwork-bare-window")});
}

/// The first start on a new data folder, and two later ones; each plays on for a few seconds' worth of frames
/// for its peak memory.
void GameStart(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("legwork-start-{}", getpid());
    std::filesystem::remove_all(folder);
    MeasureStart(state, {Program("legwork-game-start"), folder.string(), "150"});
    std::filesystem::remove_all(folder);
}

/// Processor seconds that the process has used.
double UsedSeconds(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game itself, its window taken off the screen as a minimised one is: the share of one core that it
/// uses then, as the figure `cpu_percent`.
void HiddenGameCpu(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("legwork-hidden-{}", getpid());
    double share = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::filesystem::remove_all(folder);
        Started game({Program("legwork"), "--data-dir", folder.string()});
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const std::string hide = fmt::format(
            "xdotool windowunmap $(xdotool search --sync --onlyvisible --pid {} | head -n 1)", game.Pid());
        if (std::system(hide.c_str()) != 0) {
            state.SkipWithError("the window could not be hidden (is xdotool there?)");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = UsedSeconds(game.Pid());
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double used = UsedSeconds(game.Pid()) - before;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        share = std::max(share, 100 * used / seconds);
        game.End(SIGTERM);
    }
    std::filesystem::remove_all(folder);
    SetFigures(state, {{"cpu_percent", share}});
}

BENCHMARK(BareWindowStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);
BENCHMARK(GameStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(1);
BENCHMARK(HiddenGameCpu)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(2);

}  // namespace
