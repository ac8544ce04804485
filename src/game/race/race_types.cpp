#include "game/game_types.h"

namespace game {

void RegisterRaceTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
