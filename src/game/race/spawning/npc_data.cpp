/*
 * Builds bots from a template. Both builders start from `InstantiateWaiting`, which leaves a
 * runner that waits for the start, and then choose a leg near the track's entry level, whose speed
 * the bot races at. `Instantiate` adds a body, a capsule and a sensor for dodging;
 * `InstantiateWithJumpsMechanic` leaves the parts to `MakeJumpingRacer`. The dodging and the
 * sensor's constraint are switched off here, and `NPCSpawner` sets up the rest of them once the
 * bot has its place.
 */
#include "game/race/spawning/npc_data.h"

#include "engine/graphics/constraints/constraint.h"
#include "game/economy/legs/legs_selector.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/data/race_data_so.h"
#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/racers/npc_race_character.h"
#include "game/race/spawning/racer_assembly.h"
#include "game/race/steering/npc_obstacle_avoid.h"
#include "game/running/joggers/jog_competitor.h"
#include "game/running/runner/character.h"

namespace game {
namespace {

// Keeps the level between 0 and the last index of the legs: an entry level of 0 with an offset of
// -1 stays 0.
int LevelNearEntry(int offset) {
    const int entry = RaceDataSO::Instance()->CurrentTrackData().EntryLegLevel;
    return Clamp(entry + offset, 0, CurrentSport().LegsData->Count() - 1);
}

/// Shows the leg of that level, or of the nearest level that has one, and returns its speed in a race.
float WearLeg(SceneObject& bot, int level) {
    const LegsSO& legs = *CurrentSport().LegsData;
    const MergeData* leg = &legs.Get(0);
    // Only a strictly nearer level replaces the leg, so a tie goes to the earlier one: with levels
    // 1 and 3, a wish for 2 gives 1. The list must hold at least one leg.
    for (int i = 1; i < legs.Count(); ++i) {
        if (std::abs(legs.Get(i).Level - level) < std::abs(leg->Level - level)) leg = &legs.Get(i);
    }
    if (const auto selector = bot.GetComponentInChildren<LegsSelector>()) selector->Show(*leg);
    return RaceDataSO::Instance()->GetSpeed(leg->Level);
}

}  // namespace

void NPCData::Describe(Type<NPCData>& type) {
    type.Field("Template", &NPCData::Template).Required();
    type.Field("Radius", &NPCData::Radius);
    type.Field("Height", &NPCData::Height);
    type.Field("SpringConstant", &NPCData::SpringConstant);
    type.Field("DamperConstant", &NPCData::DamperConstant);
    type.Field("MovementLength", &NPCData::MovementLength);
    type.Field("SensorWidth", &NPCData::SensorWidth);
    type.Field("SensorLayer", &NPCData::SensorLayer);
}

Character& NPCData::InstantiateWaiting(const TemplateLoader& other) const {
    const Ref<SceneObject> bot = (other.HasTemplate() ? other : Template).InstantiateTemplate();
    if (const auto jogger = bot->GetComponent<JogCompetitor>()) jogger->SetSpeed = false;
    Character& runner = *bot->GetComponent<Character>();
    runner.WaitForStartRunning();
    return runner;
}

Ref<Character> NPCData::Instantiate(const TemplateLoader& other) const {
    Character& runner = InstantiateWaiting(other);
    SceneObject& bot = runner.GetObject();
    bot.AddComponent<RigidBody>()->interpolate = true;
    AddRacerCapsule(bot, Radius, Height);
    AddObstacleAvoidance(bot);
    bot.AddComponent<CharacterSpeedMultiplier>();
    runner.SetSpeed(WearLeg(bot, Random().Range(LevelNearEntry(-1), LevelNearEntry(1))));
    return runner;
}

void NPCData::AddObstacleAvoidance(SceneObject& instance) const {
    SceneObject& sensor = *SceneObject::Create("Sensor", instance.GetTransform());
    sensor.SetLayer(SensorLayer);
    sensor.GetTransform().SetLocalPosition(-axis::Forward);
    const Ref<RigidBody> body = sensor.AddComponent<RigidBody>();
    sensor.AddComponent<BoxCollider>()->SetSize({SensorWidth, 1, 1});
    // It has no source to turn with yet; `NPCSpawner` adds one and then activates it.
    sensor.AddComponent<RotationConstraint>()->SetActive(false);

    instance.AddComponent<NPCObstacleAvoid>([&](NPCObstacleAvoid& dodging) {
        dodging.SetEnabled(false);
        dodging.movementLength = MovementLength;
        dodging.springConstant = SpringConstant;
        dodging.damperConstant = DamperConstant;
        dodging.sensor = body;
        // The same radius as the capsule that `Instantiate` adds, so the dodging and the collider
        // agree on the bot's width.
        dodging.characterRadius = Radius;
    });
}

Ref<Character> NPCData::InstantiateWithJumpsMechanic(const TemplateLoader& other) const {
    Character& runner = InstantiateWaiting(other);
    AddRaceCharacterComponent(runner.GetObject());
    return runner;
}

void NPCData::AddRaceCharacterComponent(SceneObject& object) {
    // The level is the entry level itself, whereas `Instantiate` draws from around it.
    MakeJumpingRacer<NPCRaceCharacter>(object, WearLeg(object, LevelNearEntry(0)));
}

}  // namespace game
