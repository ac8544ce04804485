/*
 * Builds the selected character for the gym and for the outfit stage. Both spawners share Spawn(),
 * which makes the figure, keeps it in _player and places it; each then does its own setup before
 * onPlayerSpawn hands the figure on. The gym builds its figure once and sends it in and out by
 * animation, while the stage replaces it when the data asset announces a selection. Until a figure
 * has been spawned, Exit(), Stop() and Enter() do nothing.
 */
#include "game/meta/characters/player_spawners.h"

#include "engine/animation/animator.h"
#include "game/core/events/event_manager.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/running/runner/character.h"
#include "game/running/runner/character_gesture_controller.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {

namespace {

constexpr std::string_view SetNextCharacter = "Customization/SetNextCharacter";
constexpr std::string_view SetPreviousCharacter = "Customization/SetPreviousCharacter";
constexpr int GestureCount = 6;

}  // namespace

void PlayerSpawnerBase::Describe(Type<PlayerSpawnerBase>& type) {
    type.Field("onPlayerSpawn", &PlayerSpawnerBase::onPlayerSpawn);
    type.Field("spawnPoint", &PlayerSpawnerBase::spawnPoint).Required();
    type.Method("Exit", &PlayerSpawnerBase::Exit);
    type.Method("Stop", &PlayerSpawnerBase::Stop);
}

// Overwrites _player without removing an earlier figure, so a caller that replaces one must remove
// it first. The announcement is left to the caller, which still has work to do on the figure.
void PlayerSpawnerBase::Spawn() {
    const Ref<SceneObject> figure =
        CharacterSelectionData::Instance()->GetCurrentCharacter().InstantiateForGym();
    figure->GetComponent<PlayerSpeedController>()->SetShouldChangeCharacterSpeed(false);
    _player = figure->GetComponent<Character>();
    _player->MakeMainPlayer();
    figure->GetTransform().SetPosition(spawnPoint->Position());
    figure->GetTransform().SetRotation(spawnPoint->Rotation());
}

// Needs a spawned figure; the callers check _player first.
void PlayerSpawnerBase::SetSpeedModelEnabled(bool enabled) {
    _player->GetComponent<PlayerSpeedController>()->SetEnabled(enabled);
}

void PlayerSpawnerBase::Exit() {
    if (!_player) return;
    SetSpeedModelEnabled(false);
    // With root motion the animation itself carries the body away from its place under the figure.
    // Enter() undoes that shift.
    _player->Animator->SetApplyRootMotion(true);
    _player->Animator->SetTrigger("EXIT");
}

void PlayerSpawnerBase::Stop() {
    if (!_player) return;
    SetSpeedModelEnabled(false);
    _player->Animator->SetApplyRootMotion(false);
    _player->Animator->SetBool("STOP", true);
}

void PlayerSpawnerGym::Describe(Type<PlayerSpawnerGym>& type) {
    type.Base<PlayerSpawnerBase>();
    type.Method("Enter", &PlayerSpawnerGym::Enter);
}

void PlayerSpawnerGym::OnCreate() {
    if (!CharacterSelectionData::HaveSelectedCharacter()) return;
    Spawn();
    // Read right after the spawn, before an exit can shift the body, since Enter() puts it back
    // here.
    _bodyAtRest = _player->Animator->GetTransform().LocalPosition();
    onPlayerSpawn.Invoke(_player->GetObject());
}

void PlayerSpawnerGym::Enter() {
    if (!_player) return;
    Animator& animator = *_player->Animator;
    // Root motion goes off first, or the animation could go on moving the body from the spot it is
    // put back to.
    animator.SetApplyRootMotion(false);
    animator.GetTransform().SetLocalPosition(_bodyAtRest);
    animator.SetTrigger("ENTRY");
    SetSpeedModelEnabled(true);
}

void PlayerSpawnerCustomization::Describe(Type<PlayerSpawnerCustomization>& type) {
    using Self = PlayerSpawnerCustomization;
    type.Base<PlayerSpawnerBase>();
    type.Method("ChangeCharacter", &Self::ChangeCharacter);
    type.Method("ChangeCharacterWithSelectionAnimation", &Self::ChangeCharacterWithSelectionAnimation);
    type.Method("NextCharacter", &Self::NextCharacter);
    type.Method("PreviousCharacter", &Self::PreviousCharacter);
}

void PlayerSpawnerCustomization::OnCreate() {
    using Self = PlayerSpawnerCustomization;
    EventManager::Instance()->RegisterForEvent(SetNextCharacter, {this, &Self::NextCharacter});
    EventManager::Instance()->RegisterForEvent(SetPreviousCharacter, {this, &Self::PreviousCharacter});
    CharacterSelectionData::Instance()->onCharacterSelected.AddListener(
        {this, &Self::ChangeCharacterWithSelectionAnimation});
    // The first figure appears without the gesture, which is kept for a change of selection.
    if (CharacterSelectionData::HaveSelectedCharacter()) ChangeCharacter(false);
}

void PlayerSpawnerCustomization::OnDestroy() {
    using Self = PlayerSpawnerCustomization;
    // Mirrors OnCreate(): the event manager and the asset are shared, and could otherwise still
    // call into this object once it is gone.
    EventManager::UnRegisterForEvent(SetNextCharacter, {this, &Self::NextCharacter});
    EventManager::UnRegisterForEvent(SetPreviousCharacter, {this, &Self::PreviousCharacter});
    CharacterSelectionData::Instance()->onCharacterSelected.RemoveListener(
        {this, &Self::ChangeCharacterWithSelectionAnimation});
}

// Asks for another selection and leaves the figure alone; that is replaced when
// onCharacterSelected fires.
void PlayerSpawnerCustomization::NextCharacter() {
    CharacterSelectionData::Instance()->SetNext();
}

void PlayerSpawnerCustomization::PreviousCharacter() {
    CharacterSelectionData::Instance()->SetPrevious();
}

// Also serves for the first figure, when there is none to remove. Listeners are told last, so they
// receive a figure whose animator is already set up.
void PlayerSpawnerCustomization::ChangeCharacter(bool playSelectionAnimation) {
    if (_player) {
        // Hidden at once, or the two would be drawn together in this frame.
        _player->GetObject().SetActive(false);
        _player->GetObject().Destroy();
    }
    Spawn();

    Animator& animator = *_player->Animator;
    const std::string& idle = CharacterSelectionData::Instance()->GetCurrentCharacter().IdleBoolParameterName;
    if (!idle.empty()) animator.SetBool(idle, true);
    animator.SetApplyRootMotion(false);
    if (playSelectionAnimation) {
        // The index is set before the trigger, so that the gesture that starts is the one just
        // drawn.
        animator.SetFloat(CharacterGestureController::GestureIndexId,
                          static_cast<float>(Random().Range(0, GestureCount)));
        animator.SetTrigger(CharacterGestureController::GestureId);
    }
    onPlayerSpawn.Invoke(_player->GetObject());
}

}  // namespace game
