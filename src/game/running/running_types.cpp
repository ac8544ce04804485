#include "game/game_types.h"

namespace game {

void RegisterRunningTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
