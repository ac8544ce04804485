/*
 * Builds the devices, hands them to a new runtime as plain pointers, then registers the game's
 * types and starts the game in it. The runtime is the last member declared, so it is destroyed
 * first, while the devices it points to still exist.
 */
#include "app/application.h"

#include "engine/graphics/graphics.h"
#include "game/game_types.h"
#include "platform/art/system_art.h"
#include "platform/kit/local_kit.h"
#include "platform/kit/local_spreadsheets.h"

namespace app {

Application::Application(engine::RuntimeSetup setup, std::string_view firstScene)
    : _art(std::make_unique<platform::SystemArt>()),
      _kit(std::make_unique<platform::LocalKit>(setup.dataFolder)),
      _spreadsheets(std::make_unique<platform::LocalSpreadsheets>(setup.dataFolder)) {
    setup.contentRoots.insert(setup.contentRoots.begin(), AssetsFolder());
    setup.devices.art = _art.get();
    setup.devices.kit = _kit.get();
    setup.devices.spreadsheets = _spreadsheets.get();
    // `setup` may be moved from only here, after the devices were made with its `dataFolder`.
    _runtime = std::make_unique<engine::Runtime>(std::move(setup));
    engine::Graphics::Current();  // Even a scene without a camera is drawn.
    game::RegisterGameTypes(_runtime->Types());
    game::StartGame(firstScene);
}

Application::~Application() = default;

std::filesystem::path AssetsFolder() {
    return engine::ProjectFolder() / "assets";
}

}  // namespace app
