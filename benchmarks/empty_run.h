#pragma once

#include <unistd.h>

#include "engine/engine.h"

namespace benchmarks {

inline constexpr float FrameTime = 1.0f / 60;

/// A runtime with no scene and no devices, on a data folder that goes with it.
class EmptyRun {
public:
    ~EmptyRun() {
        _runtime.reset();
        std::filesystem::remove_all(_folder);
    }

    void Frame() { _runtime->Frame(FrameTime, false); }

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / fmt::format("legwork-bench-{}", getpid());
    std::unique_ptr<engine::Runtime> _runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeSetup{.contentRoots = {engine::ProjectFolder() / "assets"}, .dataFolder = _folder});
};

}  // namespace benchmarks
