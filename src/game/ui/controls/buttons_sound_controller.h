#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/widgets.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// Gives every button below it a light haptic tap when it is clicked, and every toggle when it is
/// switched on.
class ButtonsSoundController final : public LazySingleton<ButtonsSoundController> {
public:
    static void Describe(Type<ButtonsSoundController>& type);

    void PlayButtonSound() const;
    void AddPlaySoundAction(Button& button) {
        button.onClick.AddListener({this, &ButtonsSoundController::PlayButtonSound});
    }

private:
    void OnCreate() override { HookControls().Start(); }

    Task HookControls();
    void OnToggled(bool on) const;

    Ref<AudioSource> audioSource;
};

}  // namespace game
