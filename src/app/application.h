#pragma once

#include <memory>
#include <string_view>

#include "engine/runtime/runtime.h"

namespace app {

/// The game put together and started: a runtime with the game's types and content, and the devices that
/// every way of playing it shares. The caller brings the screen, the input and the sound, and turns the
/// frames.
class Application {
public:
    /// The project's assets come before any content roots in `setup`. Starts with `firstScene`, or without
    /// one the project's first. Throws when the game cannot start.
    explicit Application(engine::RuntimeSetup setup, std::string_view firstScene = {});
    ~Application();

    engine::Runtime& GetRuntime() { return *_runtime; }

private:
    std::unique_ptr<engine::ArtRasterizer> _art;
    std::unique_ptr<engine::PublisherKit> _kit;
    std::unique_ptr<engine::SpreadsheetClient> _spreadsheets;
    std::unique_ptr<engine::Runtime> _runtime;
};

std::filesystem::path AssetsFolder();

}  // namespace app
