#include "game/game_types.h"

namespace game {

void RegisterUiTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
