/*
 * Hands the race's data assets and components to the type registry in a single function, with the
 * Add calls grouped by area of the race.
 */
#include "game/game_types.h"
#include "game/race/challenge/race_event_ui.h"
#include "game/race/challenge/race_npc_spawner_on_core_gameplay.h"
#include "game/race/data/race_data_so.h"
#include "game/race/data/race_npc_data_so.h"
#include "game/race/racers/character_direction_follow.h"
#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/racers/collision_listeners.h"
#include "game/race/racers/npc_race_character.h"
#include "game/race/racers/race_character_animator.h"
#include "game/race/racers/race_start_enabler.h"
#include "game/race/spawning/npc_spawner.h"
#include "game/race/standings/player_position_ui.h"
#include "game/race/standings/race_leaderboard.h"
#include "game/race/standings/race_progress_bar.h"
#include "game/race/start/count_down_timer.h"
#include "game/race/start/countdown_window.h"
#include "game/race/start/waiting_for_players_counter.h"
#include "game/race/steering/adjust_by_delta_time_processor.h"
#include "game/race/steering/character_draggin.h"
#include "game/race/steering/npc_obstacle_avoid.h"
#include "game/race/steering/spread_over_frames_processor.h"
#include "game/race/track/climbable.h"
#include "game/race/track/finish_line.h"
#include "game/race/track/race_sky.h"
#include "game/race/windows/race_reward_window.h"
#include "game/race/windows/race_window.h"

namespace game {

// A new race type needs its header included above and its name in one of these lists. The compiler
// does not report a type that was left out.
void RegisterRaceTypes(TypeRegistry& types) {
    // Components reach these two assets through Instance, as CharacterSpeedMultiplier does at its
    // start to get the animator controller.
    types.Add<RaceDataSO>();
    types.Add<RaceNPCDataSO>();
    // NPCRaceCharacter names RaceCharacter as its base in Describe, so both are listed. The two
    // collision listeners share one template but are classes of their own, one for each event.
    types.Add<RaceCharacter, NPCRaceCharacter, RaceCharacterAnimator, CharacterDirectionFollow,
              RaceStartEnabler, CharacterSpeedMultiplier, HitColissionListener, BoostColissionListener>();
    // RaceCharacter and CharacterSpeedMultiplier look for a SpeedChangeObject on what they touch,
    // and a racer needs a Climbable to start a climb.
    types.Add<SpeedChangeObject, SpeedDown, SpeedBooster, Obstacle, FinishLine, Climbable, RaceSkySetter,
              FogforRace>();
    types.Add<CharacterDraggin, NPCObstacleAvoid, BouncingDistance, SpreadOverFramesProcessor,
              AdjustByDeltaTimeProcessor>();
    types.Add<NPCSpawner, RaceCharactersSpawner>();
    types.Add<WaitingForPlayersCounter, CountDownTimer, CountdownWindow, EnableCameraOnCountDown>();
    types.Add<RaceLeaderboard, RaceProgressBar, PlayerPositionUI>();
    types.Add<RaceWindow, RaceRewardWindow>();
    types.Add<RaceNPCSpawnerOnCoreGameplay, RaceEventUI>();
}

}  // namespace game
