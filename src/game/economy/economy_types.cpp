#include "game/game_types.h"

namespace game {

void RegisterEconomyTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
