/*
 * Enters the run's components, data and script instructions into the type registry, grouped by the
 * part of the run they belong to. It creates none of them and only hands their types over as
 * template arguments, so each needs its header above. Helper types that live inside a component,
 * such as a band of speeds or a gesture's data, are not named here.
 */
#include "game/game_types.h"
#include "game/running/boost/boost_controller.h"
#include "game/running/boost/boost_ui.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/checkpoints/checkpoint_bar_controller.h"
#include "game/running/chest/chest_animation_event_listener.h"
#include "game/running/chest/race_chest_window.h"
#include "game/running/chest/set_leader_board_placement_on_text.h"
#include "game/running/chest/ui_element_from_world_placer_on_enable.h"
#include "game/running/chest/visual_reward.h"
#include "game/running/chest/visual_reward_radial.h"
#include "game/running/effects/animator_random_behaviour.h"
#include "game/running/effects/color_lerp.h"
#include "game/running/effects/effect_positions_controller.h"
#include "game/running/effects/haptic_loop.h"
#include "game/running/effects/particle_listeners.h"
#include "game/running/hud/speed_arrow.h"
#include "game/running/hud/speed_display_effect.h"
#include "game/running/hud/stamina_bar_controller.h"
#include "game/running/joggers/competitor_spawner.h"
#include "game/running/joggers/jogger_distance_checker.h"
#include "game/running/joggers/name_tag_scaler.h"
#include "game/running/joggers/npc_data_so.h"
#include "game/running/locations/continue_button_only_window.h"
#include "game/running/locations/enable_camera_tap_to_start.h"
#include "game/running/locations/location_finale.h"
#include "game/running/locations/race_locations_so.h"
#include "game/running/payout/checkpoint_reach_window.h"
#include "game/running/payout/instruction_change_time_scale_tween.h"
#include "game/running/payout/level_increase_helper.h"
#include "game/running/runner/character.h"
#include "game/running/runner/character_gesture_controller.h"
#include "game/running/runner/instruction_character_attach_prop_to_bone.h"
#include "game/running/runner/player_speed_controller.h"
#include "game/running/speed/character_speed_change_action_states.h"
#include "game/running/speed/protagonist_distance_threshold_base.h"
#include "game/running/speed/tap_to_speedup_controller.h"
#include "game/running/speed/treadmill_speed.h"
#include "game/running/world/infinite_path_generator.h"
#include "game/running/world/landmarks.h"
#include "game/running/world/move_texture.h"
#include "game/running/world/simple_rotator.h"
#include "game/running/world/world_mover.h"

namespace game {

void RegisterRunningTypes(TypeRegistry& types) {
    types.Add<RaceLocationsSO, ContinueButtonOnlyWindow, EnableCameraTapToStart>();
    types.Add<EffectPositionsController, ParticleEmitterAtPosition, ParticleSystemController,
              AnimatorRandomBehaviour, HapticLoop, ColorLerp>();
    // These differ in where they may stand. The speed controller fetches the `Character` from its
    // own object, so the two belong together, while the gesture controller and the instruction
    // reach the main runner through `Character::Instance()` and can be anywhere.
    types.Add<Character, PlayerSpeedController, CharacterGestureController,
              InstructionCharacterAttachPropToBone>();
    // `ProtagonistDistanceThresholdBase` is a working component in spite of its name: its virtual
    // methods have bodies, and it can be used without a subclass. `TapToSpeedupController` and
    // `TapTimeScale` work as a pair, as the first only announces a factor and the second makes it
    // the time scale, so a scene with the first alone keeps its tempo.
    types.Add<CharacterSpeedChangeActionStates, TreadmillSpeed, ProtagonistDistanceThresholdBase,
              TapToSpeedupController, TapTimeScale>();
    types.Add<CheckPointsController, checkpointBarController>();
    // The plain generator is listed beside its road and background variants, which differ from it
    // in taking their chunks from the current location. `SceneryPathGenerator`, which holds what
    // those two share, is not listed. The generators hand the chunks they lay to the world mover
    // by an event, not by a reference.
    types.Add<WorldMover, SendTransformToWorldMoverOnEnable, InfinitePathGenerator, InfinitePathGeneratorRoad,
              InfinitePathGeneratorBackground, BaseChunk, SectionChunk, RecyclableSectionChunk, Backdrop,
              CheckpointArch, MoveTexture, SimpleRotator>();
    types.Add<BoostController, BoostUI>();
    types.Add<SpeedArrow, SpeedDisplayEffect, LessOrEqualThresholdEvaluator, StaminaBarController>();
    types.Add<JogCompetitor, CompetitorsMgr, CompetitorSpawner, CompetitorsDatabaseSO, JoggerDistanceChecker,
              NameTagScaler, NPCDataSO, InstructionSetCompetitorSpawnerFields>();
    types.Add<CheckpointReachWindow, InstructionChangeTimeScaleTween, LevelIncreaseHelper, LocationFinale>();
    types.Add<VisualRewardRadial, VisualReward, ChestAnimationEventListener, RaceChestWindow,
              SetLeaderBoardPlacementOnText, UiElementFromWorldPlacerOnEnable>();
}

}  // namespace game
