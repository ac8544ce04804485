/*
 * A single function adds the service types to the registry that it is given, in batches: ads,
 * script nodes, start-up with banners and analytics, and debugging.
 */
#include "game/game_types.h"
#include "game/services/ads/ad_nodes.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/cameras_above_banner.h"
#include "game/services/ads/main_thread_dispatcher.h"
#include "game/services/ads/panel_ad_banner_resizer_for_mervask.h"
#include "game/services/analytics/analytic_manager.h"
#include "game/services/analytics/event_tracker.h"
#include "game/services/debug/actors_data.h"
#include "game/services/debug/debug_options.h"
#include "game/services/debug/test_data_sender.h"
#include "game/services/nodes/bus_nodes.h"
#include "game/services/nodes/effect_nodes.h"
#include "game/services/nodes/game_nodes.h"
#include "game/services/start_up/pondra_init.h"
#include "game/services/start_up/remote_config_controller.h"

namespace game {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AdsManager, MainThreadDispatcher, InstructionShowInterstitial,
              ConditionRewardVideoAvailability>();
    // The game nodes do not register themselves: their Describe only fills in a type that is
    // handed to it. A new node therefore has to be named in a list like this one as well.
    types.Add<InstructionRaiseEventManagerEvent, EventEventReceive, EventsDatabase, InstructionSceneLoader,
              InstructionIncreaseLevel, MyInstructionSetTimeScale, InstructionHaptic,
              InstructionSetLocalRotation, InstructionChangeRandomMaterial,
              InstructionHitEmissionTweenOnMeshes, InstructionDoRestartTweenAnimation>();
    types.Add<PondraInit, RemoteConfigController, PanelAdBannerResizerForMervask, CamerasAboveBanner,
              EventTracker, AnalyticManager>();
    // No condition guards this call, so the debugging types are registered along with the rest.
    types.Add<DebugOptions, TestData, TestDataSender, ActorsData>();
}

}  // namespace game
