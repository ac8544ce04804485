// Each source file of this folder is a libFuzzer program; scripts/fuzz runs them. An input may be
// refused with the error that its reader promises. Anything else is a finding.
#pragma once

#include <unistd.h>

#include <cstdlib>

#include "game/game_types.h"

/// Defined by each program.
void Fuzz(std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes,
                                      std::size_t size) {  // NOLINT(misc-definitions-in-headers)
    Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

inline void Require(bool condition) {
    if (!condition) std::abort();
}

/// A runtime with the game's types and content, in the working folder. It is replaced now and then, since it
/// keeps every file that it has been given.
inline void KeepRuntime() {
    constexpr int InputsPerRuntime = 2000;
    static int inputs = 0;
    static engine::Runtime* runtime =
        nullptr;  // Never destroyed at exit, when the engine's tables may have gone.
    if (inputs++ % InputsPerRuntime != 0) return;
    delete runtime;
    runtime = new engine::Runtime({.contentRoots = {engine::ProjectFolder() / "assets"},
                                   .dataFolder = fmt::format("data-{}", getpid()),
                                   .log = [](engine::LogLevel, std::string_view) {}});
    game::RegisterGameTypes(runtime->Types());
}
