/*
 * Brings the main runner onto the road in one of two ways. With a stored selection, OnStart()
 * builds that character at this object's position. Without one, OnCreate() builds the whole
 * roster, hands it to the picker window and waits for the selection event, whose handler keeps the
 * chosen figure, stores its ID and destroys the rest.
 */
#include "game/meta/characters/character_selector_manager.h"

#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/characters/character_selection_window.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/runner/character.h"
#include "game/ui/screens/window_main_gameplay.h"
#include "game/ui/windows/window_manager.h"

namespace game {

namespace {

// The chosen one runs in its own lane for a while, and then drifts to the middle.
constexpr float DriftDelay = 4;
constexpr float DriftSeconds = 3;

}  // namespace

void CharacterSelectorManager::Describe(Type<CharacterSelectorManager>& type) {
    type.Field("spawningOffset", &CharacterSelectorManager::spawningOffset);
    type.Method("SetSelectedCharacter", &CharacterSelectorManager::SetSelectedCharacter);
}

void CharacterSelectorManager::OnCreate() {
    if (CharacterSelectionData::HaveSelectedCharacter()) return;
    // Only x grows from one figure to the next; the y and z shifts are the same for all. With the
    // default offset of 1, 0, 0 the figures are moved sideways by 0, 1, 2 and so on.
    Vec3 offset{0, spawningOffset.y, spawningOffset.z};
    for (const CharacterData& character : CharacterSelectionData::Instance()->Characters()) {
        const Ref<SceneObject> object = character.Instantiate();
        object->GetTransform().Translate(offset);
        offset.x += spawningOffset.x;
        const Ref<Character> runner = object->GetComponent<Character>();
        runner->WaitForStartRunning();
        if (!character.IdleBoolParameterName.empty())
            runner->Animator->SetTrigger(character.IdleBoolParameterName);
        _charactersForSelection.emplace_back(character.ID, object);
    }
    // The line-up has to be complete by now, as the window makes its buttons from it at once.
    if (const auto picker = WindowManager::GetWindow<CharacterSelectionWindow>()) {
        picker->SetCharactersSelections(_charactersForSelection);
        picker->Open();
    }
    CloseHudInNextFrame().Start();
    EventManager::Instance()->RegisterForEvent<std::string>(
        events::PlayerSelectionResult, {this, &CharacterSelectorManager::SetSelectedCharacter});
}

void CharacterSelectorManager::OnStart() {
    if (!CharacterSelectionData::HaveSelectedCharacter()) return;
    const Ref<SceneObject> runner = CharacterSelectionData::Instance()->GetCurrentCharacter().Instantiate();
    runner->GetComponent<Character>()->MakeMainPlayer();
    runner->GetTransform().SetPosition(GetTransform().Position());
}

void CharacterSelectorManager::OnDestroy() {
    EventManager::UnRegisterForEvent<std::string>(events::PlayerSelectionResult,
                                                  {this, &CharacterSelectorManager::SetSelectedCharacter});
}

Task CharacterSelectorManager::CloseHudInNextFrame() {
    co_await NextFrame();
    WindowManager::Close<WindowMainGameplay>();
}

void CharacterSelectorManager::SetSelectedCharacter(const std::string& id) {
    // Taken out of the member before the loop, so that a repeated event finds an empty line-up and
    // does nothing. An ID that matches no entry keeps none of the figures.
    for (const auto& [candidate, object] : std::exchange(_charactersForSelection, {})) {
        if (candidate == id) {
            Keep(id, *object);
        } else {
            object->Destroy();
        }
    }
}

void CharacterSelectorManager::Keep(const std::string& id, SceneObject& runner) const {
    runner.GetComponent<Character>()->MakeMainPlayer();
    CharacterSelectionData::Instance()->Set(id);
    EventManager::Instance()->RaiseEvent<std::string>(events::AnalyticsOnCharacterSelected, id);
    // Starts 4 seconds after the choice and lasts 3, so the runner is in the middle after 7.
    tween::LocalMoveX(runner.GetTransform(), GetTransform().Position().x, DriftSeconds).SetDelay(DriftDelay);
    runner.GetComponentInChildren<CheckPointsController>()->OnCharacterSelected();
}

}  // namespace game
