#include "app/application.h"

#include "engine/graphics/graphics.h"
#include "game/game_types.h"
#include "platform/art/system_art.h"

namespace app {

Application::Application(engine::RuntimeSetup setup, std::string_view firstScene)
    : _art(std::make_unique<platform::SystemArt>()) {
    setup.contentRoots.insert(setup.contentRoots.begin(), AssetsFolder());
    setup.devices.art = _art.get();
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
