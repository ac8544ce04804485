/*
 * Enters the economy's classes into the type registry, grouped by the feature they serve.
 * RegisterEconomyTypes is the single entry point, and a class gets into the registry through it
 * only by being named in one of the Add calls.
 */
#include "game/economy/board/add_legs_button.h"
#include "game/economy/board/auto_click_button.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/board/save_at_end_of_frame.h"
#include "game/economy/curve_upgrades/upgrade_ui_controller.h"
#include "game/economy/curve_upgrades/upgrades_controller.h"
#include "game/economy/curve_upgrades/upgrades_manager.h"
#include "game/economy/formations/fibonacci_formation.h"
#include "game/economy/formations/radial_formation_placer.h"
#include "game/economy/hints/drag_leg_tutorial_listener.h"
#include "game/economy/hints/merge_tutorial_listener.h"
#include "game/economy/legs/leg_level_badge_data.h"
#include "game/economy/legs/legs_board_base_level_so.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/legs/legs_so.h"
#include "game/economy/legs/player_legs_selector.h"
#include "game/economy/merging/mergeable_legs.h"
#include "game/economy/payouts/currency_instructions.h"
#include "game/economy/payouts/legs_board_payout.h"
#include "game/economy/payouts/runner_money_payout.h"
#include "game/economy/payouts/salary_manager.h"
#include "game/economy/power_up_views/canon_controller.h"
#include "game/economy/power_up_views/game_speed_tapper.h"
#include "game/economy/power_up_views/power_up_instance_controller.h"
#include "game/economy/power_ups/bag_power_ups.h"
#include "game/economy/power_ups/power_ups_data.h"
#include "game/economy/power_ups/spawn_last_leg_power_up.h"
#include "game/economy/power_ups/timed_power_ups.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/upgrades/upgrade_button_group.h"
#include "game/economy/upgrades/upgrades_counter_helper.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/economy/wallet_views/currency_labels.h"
#include "game/economy/wallet_views/currency_ui_particles_manager.h"
#include "game/game_types.h"

namespace game {

void RegisterEconomyTypes(TypeRegistry& types) {
    // The currency kinds stand beside the wallet that holds them. Curve upgrades refer to a kind
    // by its class name, "Cash" unless set otherwise.
    types.Add<CurrencyController, Cash, Gems, Cups, Stamina, EnforceConcurrentCurrencyBetweenVersions>();
    types.Add<LegsSO, LegsSkateSO, LegsBoardBaseLevelSO, LegsBoardBaseLevelSkateSO>();
    types.Add<IdleUpgradesData, PlayerSpeedUpgrade, BoostDurationUpgrade, GymBagUpgrade, GymTimingUpgrade,
              GymGlobalUpgrade>();
    types.Add<LegsSelector, PlayerLegsSelector, LegLevelBadgeData>();
    // BoardPowerUpsSpawner isn't listed: LegsMergeSpawner holds it by value and drives its updates
    // itself.
    types.Add<LegsMergeSpawner, BoardCell, AddLegsButton, AutoClickButton, SaveAtEndOfFrame>();
    types.Add<MergeableSlot, MergeableLegs>();
    // LegsMergeSpawner keeps a reference to a MergeTutorialListener.
    types.Add<MergeTutorialListener, DragLegTutorialListener>();
    types.Add<RunnerMoneyPayout, LegsBoardPayout, SalaryManager, InstructionAddCurrency,
              InstructionDisplayCurrency>();
    types.Add<CurrencyChangeController, PendingMoneyChangeController, CurrencyUIParticlesManager,
              CurrencyUIParticles>();
    types.Add<PowerUpsData, ConditionCheckPowerUpOnBoarding, BagOfCurrencyPowerUp, BagOfCashPowerUp,
              BagOfGemsPowerUp, SpawnLastLegPowerUp, AutoClickerPowerUp, FullBoardPowerUp, MergeAllPowerUp>();
    // LegsMergeSpawner moves two of these to its spawn position: the CanonController that throws
    // legs into free cells, and the TimePowerUpController passed in for automatic merging.
    types.Add<PowerUpInstanceController, TimePowerUpController, CanonController, GameSpeedTapper,
              GameSpeedTapperAnchor>();
    types.Add<RadialFormationPlacer, FibonacciFormation>();
    types.Add<UpgradeButton, UpgradeButtonSpeed, UpgradeButtonGymBag, UpgradeButtonGroup,
              UpgradesCounterHelper>();
    // The data asset, the manager that sells from it, and the two components that listen to that
    // manager. The structs nested in their fields, such as UpgradeTypeData and
    // DriveableUpgradeProperty, have a Describe of their own but aren't named here.
    types.Add<UpgradesData, UpgradesManager, UpgradeUIController, UpgradesController>();
}

}  // namespace game
