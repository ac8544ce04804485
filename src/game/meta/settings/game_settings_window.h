#pragma once

#include "game/ui/windows/window_base.h"

namespace engine {
class AudioMixer;
}

namespace game {

/// Where the player switches sound, music and haptics, and reaches the publisher's privacy and rating
/// pages. Each change is applied, stored and flushed at once.
class GameSettingsWindow final : public WindowBase {
public:
    static void Describe(Type<GameSettingsWindow>& type);

    /// Also puts the window above the others.
    void Initialize() override;
    void Open() override;

    void ShowPrivacySettings();
    void ShowPrivacyPolicy();
    void ShowTermsOfUse();

private:
    void OnStart() override;

    void OnSfxChanged(bool on);
    void OnMusicChanged(bool on);
    void OnHapticsChanged(bool on);

    Ref<AudioMixer> audioMixer;
    Ref<Toggle> sfxToggle;
    Ref<Toggle> hapticsToggle;
    Ref<Toggle> musicToggle;
    Ref<Button> privacySettingsButton;
    Ref<Button> privacyPolicyButton;
    Ref<Button> privacyTermsOfUseButton;
    Ref<Button> rateUsButton;
    /// Only https addresses are opened.
    std::string privacyPolicyAddress;
    std::string termsOfUseAddress;
};

}  // namespace game
