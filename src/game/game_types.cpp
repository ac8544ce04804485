#include "game/game_types.h"

namespace game {

void RegisterGameTypes(TypeRegistry&) {}

void StartGame(std::string_view firstScene) {
    Scenes::LoadNow(firstScene.empty() ? Scenes::NameAt(0) : firstScene);
}

}  // namespace game
