/*
 * Registers the game's types subsystem by subsystem, and starts the game in a fixed order: the
 * lasting systems, the debug panel if the setup asks for it, and the scene last.
 */
#include "game/game_types.h"

#include "game/core/singletons/systems_data_so.h"
#include "game/services/debug/debug_options.h"

namespace game {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterUiTypes(types);
    RegisterEconomyTypes(types);
    RegisterRunningTypes(types);
    RegisterMetaTypes(types);
    RegisterRaceTypes(types);
    RegisterServicesTypes(types);
}

void StartGame(std::string_view firstScene) {
    Guarded(nullptr, &SystemsDataSO::AutoInitialize);
    if (Runtime::Current().Setup().debug) DebugOptions::OpenPanel();
    Scenes::LoadNow(firstScene.empty() ? Scenes::NameAt(0) : firstScene);
}

}  // namespace game
