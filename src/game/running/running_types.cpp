#include "game/running/locations/race_locations_so.h"
#include "game/game_types.h"

namespace game {

void RegisterRunningTypes(TypeRegistry& types) {
    types.Add<RaceLocationsSO>();
}

}  // namespace game
