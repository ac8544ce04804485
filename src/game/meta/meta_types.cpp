#include "game/game_types.h"
#include "game/meta/settings/game_settings_window.h"
#include "game/meta/settings/scene_loader_window.h"
#include "game/meta/sports/sport_conditions.h"
#include "game/meta/sports/sports_so.h"

namespace game {

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<SportsSO>();
    types.Add<GameSettingsWindow, SceneLoaderWindow>();
    types.Add<SportsSO, ConditionCheckSport, ConditionSportsUnlocked>();
}

}  // namespace game
