#pragma once

#include "game/game.h"

namespace game {

/// Registers everything of the game that content may name.
void RegisterGameTypes(TypeRegistry& types);

// Each subsystem's share of that, in its own folder.
void RegisterCoreTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);
void RegisterEconomyTypes(TypeRegistry& types);
void RegisterRunningTypes(TypeRegistry& types);
void RegisterMetaTypes(TypeRegistry& types);
void RegisterRaceTypes(TypeRegistry& types);
void RegisterServicesTypes(TypeRegistry& types);

/// Starts the game in the current runtime, whose types are registered: brings up the systems that
/// outlive a scene, then loads `firstScene`, or without one the project's first.
void StartGame(std::string_view firstScene = {});

}  // namespace game
