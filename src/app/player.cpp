/*
 * Runs the game from the command line to the exit status. `RunPlayer` parses the options and
 * either prints a text or calls `Play`, which makes the window, the sound and the application and
 * then stays in `Loop`. The loop pumps the window, gives the runtime the time since the last frame
 * and sleeps until the next is due. Errors travel as exceptions and become a message and a status
 * in `RunPlayer`.
 */
#include "app/player.h"

#include <fmt/core.h>

#include <random>

#include "app/application.h"
#include "app/frame_limiter.h"
#include "app/options.h"
#include "engine/runtime/time.h"
#include "engine/storage/data_folder.h"
#include "platform/audio/sdl_audio.h"
#include "platform/audio/sdl_haptics.h"
#include "platform/sdl/game_window.h"

namespace app {
namespace {

constexpr std::string_view Usage = R"(Usage: legwork [OPTION]...
Merge legs, run faster, race your rivals.

  --data-dir DIR  keep progress in DIR instead of $XDG_DATA_HOME/legwork
  --seed N        start the random numbers from N
  --size WxH      open the window at this size
  --debug         offer the debug panel
  --help          print this text
  --version       print the version
)";

constexpr int UsageStatus = 2;
constexpr int UsualFrameRate = 60;
constexpr int HiddenPollRate = 10;

void Loop(engine::Runtime& runtime, platform::GameWindow& window) {
    FrameLimiter limiter;
    float seconds = 0;
    for (window.Pump(); !window.QuitRequested(); window.Pump()) {
        runtime.SetFocused(window.Focused());
        runtime.SetPaused(window.Hidden());
        // A hidden window gets no frames but is still pumped about 10 times a second, to notice a
        // quit or its return. The result of `Wait` is dropped, so the hidden time does not reach
        // the game as one long step.
        if (window.Hidden()) {
            limiter.Wait(HiddenPollRate);
            continue;
        }
        runtime.Frame(seconds);
        const int rate = engine::Time::TargetFrameRate();
        seconds = limiter.Wait(rate > 0 ? rate : UsualFrameRate);
    }
}

void Play(const Options& options) {
    // Tried before the window opens, so that a second instance does not flash one up.
    const auto dataFolder =
        engine::DataFolder(options.dataDir ? *options.dataDir : engine::DataFolder::DefaultPath()).Path();

    platform::GameWindow window("Legwork", options.size, AssetsFolder());
    const auto audio = platform::SdlAudio::Open();
    const auto haptics = platform::SdlHaptics::Open();
    // Declared after the window, sound and haptics, so it is destroyed before them; its runtime is
    // given plain pointers to all three.
    Application application({
        .dataFolder = dataFolder,
        .seed = options.seed ? *options.seed : std::random_device()(),
        .debug = options.debug,
        .devices = {.display = &window,
                    .renderer = &window,
                    .input = &window,
                    .audio = audio.get(),
                    .haptics = haptics.get()},
        .wallClock = std::chrono::system_clock::now,
    });
    Loop(application.GetRuntime(), window);
    application.GetRuntime().Quit();
}

}  // namespace

int RunPlayer(std::span<const char* const> arguments) {
    try {
        const Options options = Options::Parse(arguments);
        // Checked before --help and --version, so a stray argument is an error even beside them.
        if (!options.operands.empty())
            throw UsageError(fmt::format("unknown argument '{}'", options.operands.front()));
        if (options.help) {
            fmt::print("{}", Usage);
        } else if (options.version) {
            fmt::print("legwork {}\n", LEGWORK_VERSION);
        } else {
            Play(options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // `UsageError` is itself a `std::exception`, so its handler must stand first to give
        // status 2.
        fmt::print(stderr, "legwork: {}; try --help\n", error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "legwork: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
