#include "game/economy/legs/legs_board_base_level_so.h"
#include "game/economy/legs/legs_so.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/game_types.h"

namespace game {

void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<CurrencyController, Cash, Gems, Cups, Stamina, EnforceConcurrentCurrencyBetweenVersions>();
    types.Add<LegsSO, LegsSkateSO, LegsBoardBaseLevelSO, LegsBoardBaseLevelSkateSO>();
    types.Add<IdleUpgradesData, PlayerSpeedUpgrade, BoostDurationUpgrade, GymBagUpgrade, GymTimingUpgrade,
              GymGlobalUpgrade>();
}

}  // namespace game
