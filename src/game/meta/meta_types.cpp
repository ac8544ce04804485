#include "game/game_types.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<SportsSO>();
}

}  // namespace game
