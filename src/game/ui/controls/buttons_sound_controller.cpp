/*
 * Waits for the end of the frame in which the controller is created, then makes one pass over the
 * buttons and toggles below its object and subscribes to them. A click, or a toggle turned on,
 * ends in `PlayButtonSound`. A button made later has to be handed to `AddPlaySoundAction`.
 */
#include "game/ui/controls/buttons_sound_controller.h"

#include "engine/audio/haptics.h"

namespace game {

void ButtonsSoundController::Describe(Type<ButtonsSoundController>& type) {
    type.Field("audioSource", &ButtonsSoundController::audioSource);
    type.Method("PlayButtonSound", &ButtonsSoundController::PlayButtonSound);
}

void ButtonsSoundController::PlayButtonSound() const {
    Haptics::Play(HapticPattern::Light);
}

Task ButtonsSoundController::HookControls() {
    // By then the windows have made their own controls.
    co_await EndOfFrame();
    // Inactive ones are included, or the controls of windows that are still hidden would stay
    // silent once shown.
    for (const auto button : GetObject().GetComponentsInChildren<Button>(Inactive::Include))
        AddPlaySoundAction(*button);
    for (const auto toggle : GetObject().GetComponentsInChildren<Toggle>(Inactive::Include))
        toggle->onValueChanged.AddListener({this, &ButtonsSoundController::OnToggled});
}

void ButtonsSoundController::OnToggled(bool on) const {
    if (on) PlayButtonSound();
}

}  // namespace game
