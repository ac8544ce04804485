#include "game/game_types.h"
#include "game/race/data/race_data_so.h"

namespace game {

void RegisterRaceTypes(TypeRegistry& types) {
    types.Add<RaceDataSO>();
}

}  // namespace game
