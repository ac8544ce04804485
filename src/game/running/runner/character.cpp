/*
 * Moves a runner along its direction each frame, keeps its animator in step, and hangs props on
 * its bones. A start event sets the runner going, and a zero direction holds it in place without
 * touching its speed. All characters share one slot for the main runner, and the last to claim it
 * holds it.
 */
#include "game/running/runner/character.h"

#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/run_events.h"

namespace game {

namespace {

constexpr std::string_view RunningParameter = "RUNNING";
constexpr std::string_view ReadyTrigger = "READY";

RunLocal<Ref<Character>> mainRunner;

}  // namespace

void Character::Describe(Type<Character>& type) {
    type.Field("Animator", &Character::Animator);
    type.Field("_speed", &Character::_speed);
    type.Field("Direction", &Character::Direction);
    type.Field("IsPlayer", &Character::IsPlayer);
    type.Property("Speed", &Character::Speed, &Character::SetSpeed);
    type.Method("MakeMainPlayer", &Character::MakeMainPlayer);
    type.Method("WaitForStartRunning", &Character::WaitForStartRunning);
    type.Method("StartRunning", &Character::StartRunning);
    type.Method("EnableSuperSpeed", &Character::EnableSuperSpeed);
    type.Method("DisableSuperSpeed", &Character::DisableSuperSpeed);
}

Ref<Character> Character::Instance() {
    return *mainRunner;
}

void Character::SetInstance(Ref<Character> runner) {
    *mainRunner = runner;
}

// Fills the slot before raising the event, so a listener that asks `Instance` already gets this
// runner. `OnCreate` fills it without an announcement.
void Character::MakeMainPlayer() {
    SetInstance(this);
    EventManager::Instance()->RaiseEvent<Ref<SceneObject>>(events::PlayerObjectChanged, GetObject());
}

void Character::OnCreate() {
    // A character that is disabled at creation gets no start handler, no animator lookup and no
    // place as main runner.
    if (!Enabled()) return;
    EventManager::Instance()->RegisterForEvent(events::StartGamePlay, {this, &Character::StartRunning});
    if (!Animator) Animator = GetComponentInChildren<engine::Animator>();
    if (IsPlayer) SetInstance(this);
    if (Animator) Animator->SetController(CurrentSport().GetAnimatorController(IsPlayer));
}

void Character::OnUpdate() {
    // At speed 6 and a frame of 0.02 seconds, a forward runner advances 0.12 units.
    GetTransform().Translate(Direction * _speed * Time::Delta());
}

void Character::OnDestroy() {
    EventManager::UnRegisterForEvent(events::StartGamePlay, {this, &Character::StartRunning});
}

void Character::WaitForStartRunning() {
    Direction = Vec3(0);
    if (Animator) Animator->SetTrigger(ReadyTrigger);
}

void Character::StartRunning() {
    Direction = axis::Forward;
    if (Animator) Animator->SetBool(RunningParameter, true);
}

void Character::DisableSuperSpeed() {
    // A runner that stands waiting must not be set moving by the end of a boost.
    if (Direction != Vec3(0)) Direction = axis::Forward;
}

void Character::AttachTemplate(std::string_view bone, Ref<SceneObject> original, Vec3 position,
                               Quat rotation) const {
    // Looks for the bone before instantiating, so a missing one leaves no stray copy in the scene.
    // Both attach methods need an `Animator`.
    if (Animator->Bone(bone)) AttachInstance(bone, Instantiate(original), position, rotation);
}

void Character::AttachInstance(std::string_view bone, Ref<SceneObject> object, Vec3 position,
                               Quat rotation) const {
    const Ref<Transform> holder = Animator->Bone(bone);
    if (!holder) return;
    Transform& prop = object->GetTransform();
    // The parent comes first, because the local position and rotation are meant relative to the
    // bone.
    prop.SetParent(holder);
    prop.SetLocalPosition(position);
    prop.SetLocalRotation(rotation);
}

void BonesData::Describe(Type<BonesData>& type) {
    type.Field("bone", &BonesData::bone).Required();
    type.Field("scale", &BonesData::scale);
}

}  // namespace game
