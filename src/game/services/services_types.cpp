#include "game/game_types.h"
#include "game/services/ads/ad_nodes.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/main_thread_dispatcher.h"
#include "game/services/nodes/bus_nodes.h"
#include "game/services/nodes/effect_nodes.h"
#include "game/services/nodes/game_nodes.h"

namespace game {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AdsManager, MainThreadDispatcher, InstructionShowInterstitial,
              ConditionRewardVideoAvailability>();
    types.Add<InstructionRaiseEventManagerEvent, EventEventReceive, EventsDatabase, InstructionSceneLoader,
              InstructionIncreaseLevel, MyInstructionSetTimeScale, InstructionHaptic,
              InstructionSetLocalRotation, InstructionChangeRandomMaterial,
              InstructionHitEmissionTweenOnMeshes, InstructionDoRestartTweenAnimation>();
}

}  // namespace game
