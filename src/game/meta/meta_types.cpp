#include "game/game_types.h"

namespace game {

void RegisterMetaTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
