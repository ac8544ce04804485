#include "game/game_types.h"

namespace game {

void RegisterServicesTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
