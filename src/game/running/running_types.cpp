#include "game/game_types.h"
#include "game/running/locations/race_locations_so.h"

namespace game {

void RegisterRunningTypes(TypeRegistry& types) {
    types.Add<RaceLocationsSO>();
}

}  // namespace game
