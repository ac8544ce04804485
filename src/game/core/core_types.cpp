#include "game/core/events/event_listeners.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/saving/data_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/core/singletons/persist_across_scenes.h"
#include "game/core/singletons/systems_data_so.h"
#include "game/core/state/ui_state_manager.h"
#include "game/core/variables/runtime_anchor.h"
#include "game/core/variables/variables.h"
#include "game/game_types.h"

namespace game {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<SystemsDataSO, PersistAcrossScenes, ActionScheduler>();
    types.Add<EventManager, FloatEventListener, IntEventListener, StringEventListener>();
    types
        .Add<FloatVariable, IntVariable, EaseVariable, ColorVariable, TransformAnchor, RectTransformAnchor>();
    types.Add<ObjectPooler>();
    types.Add<DataManager>();
    types.Add<UIStateManager, UIStateAllClosed, UIStatePopUpOpen>();
}

}  // namespace game
