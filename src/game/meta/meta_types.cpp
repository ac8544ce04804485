/*
 * Hands the types of the meta game to the TypeRegistry that the caller passes in, in one function
 * and grouped by feature. The types are template arguments, so each name has to be declared by one
 * of the headers above or the build fails. No fields are given here: a type such as
 * PropSelectorBase names its own in its static Describe.
 */
#include "game/game_types.h"
#include "game/meta/characters/character_selection_controller.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/characters/character_selection_window.h"
#include "game/meta/characters/character_selector_manager.h"
#include "game/meta/characters/player_spawners.h"
#include "game/meta/gym/gym_bag.h"
#include "game/meta/gym/gym_distance_threshold.h"
#include "game/meta/gym/gym_enviroments_controller.h"
#include "game/meta/gym/gym_event_payment.h"
#include "game/meta/gym/gym_gameplay_window.h"
#include "game/meta/gym/gym_mgr.h"
#include "game/meta/gym/gym_time_reward.h"
#include "game/meta/gym/timed_payment.h"
#include "game/meta/leagues/league_banner.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/leagues/leagues_ui_updater.h"
#include "game/meta/map/saga_map_controller.h"
#include "game/meta/map/saga_map_controller_ui.h"
#include "game/meta/map/saga_map_locked_controller.h"
#include "game/meta/map/saga_map_popup_ui.h"
#include "game/meta/outfits/outfits_and_props_selector.h"
#include "game/meta/ranking/flag_image_data.h"
#include "game/meta/ranking/leaderboard.h"
#include "game/meta/ranking/leaderboard_ui.h"
#include "game/meta/settings/game_settings_window.h"
#include "game/meta/settings/scene_loader_window.h"
#include "game/meta/shop/customization_window.h"
#include "game/meta/shop/outfit_alerts.h"
#include "game/meta/sports/skate_locked_controller.h"
#include "game/meta/sports/sport_conditions.h"
#include "game/meta/sports/sport_labels.h"
#include "game/meta/sports/sports_so.h"
#include "game/meta/sports/sports_unlock_progress.h"
#include "game/meta/tutorials/activators.h"
#include "game/meta/tutorials/button_tutorial_base.h"
#include "game/meta/tutorials/relays.h"
#include "game/meta/world_ranking/word_wide_leaderboard_window.h"

namespace game {

// A new type needs its header above and its name in one of these calls. The calls only group the
// names, and none uses a result of another.
void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<GameSettingsWindow, SceneLoaderWindow>();
    types.Add<SportsSO, ConditionCheckSport, ConditionSportsUnlocked>();
    // OutfitsAndPropsSelector names PropSelectorBase as its base in Describe, and both are listed.
    // OutfitDataSO and PropSelectorBase have no include of their own above; they arrive through
    // outfits_and_props_selector.h. OutfitData is not listed: it is a plain struct, held by value
    // in the `objects` of OutfitDataSO.
    types.Add<OutfitDataSO, PropSelectorBase, OutfitsAndPropsSelector>();
    types.Add<CharacterSelectionData, CharacterSelectorManager>();
    // Competitor is not listed: it has no Describe, and Leaderboard makes its entries in code.
    // CompetitorUI is a component, which Competitor looks up on a runner with GetComponent.
    types.Add<Leaderboard, LeaderboardUI, CompetitorUI, FlagImageData>();
    types.Add<LeaguesNamesDatabase>();
    types.Add<SportsUnlockProgress, SkateLockedController, SetSportButtonInfo, SetLastSportButtonInfo>();
    types.Add<ActivateOnce, ActivateCount, ActivateOnEvent, EnableAnyChildren, OnPointerClick,
              ValidataToggleValue, SaveTutorialBase, ButtonTutorialBase,
              ButtonTutorialBuyAndAllowMultipleSessionTaps>();
    types.Add<PlayerSpawnerGym, PlayerSpawnerCustomization, CharacterSelectionWindow,
              CharacterSelectionController>();
    types.Add<GymMgr, GymGameplayWindow, GymEventPayment, GymDistanceThreshold, TimedPayment, GymBag,
              BagDataSO, GymTimeReward, GymUIButton, GymEnviromentsController, GymEnviroment,
              GymEnviromentsSO>();
    types.Add<CustomizationWindow, CustomizationSlot, CheckIfOutfitTutorialShouldShow,
              OutfitBuyAvailabilityCheck>();
    types.Add<SagaMapController, SagaMapButton, SagaMapControllerUI, SagaMapButtonUI, SagaMapPopUp,
              SagaMapPopupUI, SagaMapLockedController>();
    types.Add<LeaguesUIUpdater, LeagueBanner>();
    types.Add<FakeLeaderboardManager, WordWideLeaderboardWindow, WorldLeaderboardEntry>();
}

}  // namespace game
