#include "game/meta/sports/sports_so.h"
#include "game/game_types.h"

namespace game {

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<SportsSO>();
}

}  // namespace game
