// The game started as the player starts it, on a data folder given, until its first frame is shown. Prints
// "drawn" then, plays on for the number of frames given as fast as it can, and prints its peak memory as it
// quits. Usage: legwork-game-start DATA_DIR FRAMES
#include <GLES3/gl3.h>

#include <cstdio>
#include <string>

#include "app/application.h"
#include "engine/storage/data_folder.h"
#include "peak_memory.h"
#include "platform/audio/sdl_audio.h"
#include "platform/audio/sdl_haptics.h"
#include "platform/sdl/game_window.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: legwork-game-start DATA_DIR FRAMES\n", stderr);
        return 2;
    }
    try {
        const auto dataFolder = engine::DataFolder(argv[1]).Path();
        platform::GameWindow window("Legwork", std::nullopt, app::AssetsFolder());
        const auto audio = platform::SdlAudio::Open();
        const auto haptics = platform::SdlHaptics::Open();
        app::Application application({
            .dataFolder = dataFolder,
            .devices = {.display = &window,
                        .renderer = &window,
                        .input = &window,
                        .audio = audio.get(),
                        .haptics = haptics.get()},
            .wallClock = std::chrono::system_clock::now,
        });
        engine::Runtime& runtime = application.GetRuntime();
        window.Pump();
        runtime.Frame(0);
        glFinish();
        std::puts("drawn");
        std::fflush(stdout);
        for (int frame = std::stoi(argv[2]); frame > 0 && !window.QuitRequested(); --frame) {
            window.Pump();
            runtime.Frame(1.0f / 60);
        }
        runtime.Quit();
        PrintPeakMemory();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "legwork-game-start: %s\n", error.what());
        return 1;
    }
}
