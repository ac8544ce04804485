#include "game/game_types.h"
#include "game/running/effects/actors_data.h"
#include "game/running/effects/adjust_by_delta_time_processor.h"
#include "game/running/effects/animator_random_behaviour.h"
#include "game/running/effects/camera_helpers.h"
#include "game/running/effects/color_lerp.h"
#include "game/running/effects/effect_positions_controller.h"
#include "game/running/effects/haptic_loop.h"
#include "game/running/effects/particle_listeners.h"
#include "game/running/effects/transforms.h"
#include "game/running/locations/continue_button_only_window.h"
#include "game/running/locations/race_locations_so.h"

namespace game {

void RegisterRunningTypes(TypeRegistry& types) {
    types.Add<RaceLocationsSO, ContinueButtonOnlyWindow>();
    types.Add<Transforms, EffectPositionsController, ParticleEmitterAtPosition, ParticleSystemController,
              CameraCapture, SetCameraTargetsEventListener, AnimatorRandomBehaviour,
              AdjustByDeltaTimeProcessor, HapticLoop, ColorLerp, ActorsData>();
}

}  // namespace game
