/*
 * Registers the core game classes with the type registry, in groups by theme. Every entry is a
 * template argument, so its declaration must be visible through the includes: a new class needs
 * its header above as well as its name in a list below. A renamed or removed class therefore fails
 * to compile here instead of going unnoticed.
 */
#include "game/core/asset_pools/particle_pool_so.h"
#include "game/core/cameras/camera_dragger.h"
#include "game/core/cameras/camera_helpers.h"
#include "game/core/cameras/camera_shake_enforcer.h"
#include "game/core/cameras/solo_virtual_camera_controller.h"
#include "game/core/events/event_listeners.h"
#include "game/core/game_flow/game_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/particles_pooler.h"
#include "game/core/pools/simple_particle.h"
#include "game/core/saving/data_manager.h"
#include "game/core/saving/instruction_save_data_manager.h"
#include "game/core/scene_helpers/blobl_shadow_controller.h"
#include "game/core/scene_helpers/destroy_components.h"
#include "game/core/scene_helpers/markers.h"
#include "game/core/scene_helpers/number_id_checker_with_gid_key.h"
#include "game/core/scene_helpers/timer_controller.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/core/singletons/persist_across_scenes.h"
#include "game/core/singletons/systems_data_so.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/trigger_haptic.h"
#include "game/core/state/ui_state_manager.h"
#include "game/core/toys/collision2d_event_sender.h"
#include "game/core/toys/mouse_drag.h"
#include "game/core/toys/object_spawner.h"
#include "game/core/toys/shoot_object.h"
#include "game/core/toys/trigger_reactions.h"
#include "game/core/toys/trigger_spawner.h"
#include "game/core/variables/runtime_anchor.h"
#include "game/core/variables/transforms.h"
#include "game/core/variables/variables.h"
#include "game/core/widgets/font_manager.h"
#include "game/core/widgets/rich_text_string_formatter.h"
#include "game/core/widgets/setting_change.h"
#include "game/core/widgets/tween_animations_to_unscaled.h"
#include "game/game_types.h"

namespace game {

// Lists concrete classes, not the templates behind them: `ParticlePoolSO` is here but
// `ComponentPoolSO` is not. `SerializableDictionary` is absent too, since `Loader::Read` handles
// such a field by its static C++ type.
void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<SystemsDataSO, PersistAcrossScenes, ActionScheduler>();
    // The three listeners are one template with different payloads. Listening for another payload
    // type takes a further subclass, registered in its own right.
    types.Add<EventManager, FloatEventListener, IntEventListener, StringEventListener>();
    types.Add<FloatVariable, IntVariable, EaseVariable, ColorVariable, TransformAnchor, RectTransformAnchor,
              Transforms>();
    types.Add<UIStateManager, UIStateAllClosed, UIStatePopUpOpen>();
    types.Add<ObjectPooler, ParticlesPooler, SimpleParticle>();
    // These three work as a chain: the tester requests from a pool, and the pool asks its factory
    // for members when its stack is empty. A pool asset whose `_factory` is unset throws at that
    // first request.
    types.Add<ParticleFactorySO, ParticlePoolSO, PoolTester>();
    types.Add<ObjectSpawner, OnDisableEnqueue, TriggerSpawner, ShootObject, MouseDragWithDirection,
              MouseDrag>();
    types.Add<GravityChanger, Rigidbody2DPusher, TriggerDisabler, Collision2DEventSender>();
    types.Add<DataManager, InstructionSaveDataManager>();
    types.Add<StovelSoundManger, SoundManager, BackgroundSound, TriggerHaptic>();
    types.Add<SettingChange, RichTextStringFormatter, FontAsset, FontManager, TweenAnimationsToUnscaled>();
    // The last two share `camera_helpers.h`; the other three have a header each.
    types.Add<CameraShakeEnforcer, SoloVirtualCameraController, CameraDragger, CameraCapture,
              SetCameraTargetsEventListener>();
    types.Add<TimerController, NumberIDCheckerWithGidKey, DestroyComponents, BloblShadowController,
              ShaderPropertiesDatabase, FacebookInit, GameAnalyticsInit>();
    types.Add<GameManager, LevelsManager, GameEditorSettings>();
}

}  // namespace game
