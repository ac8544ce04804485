/*
 * Ties three toggles to stored settings and to the audio mixer and haptics, and sends the
 * remaining buttons to the publisher kit. OnStart connects the handlers and then loads the stored
 * values into the toggles, so a restored setting takes the same path as a tap: handler, then mixer
 * or haptics, then storage. Open decides anew each time which privacy buttons are visible.
 */
#include "game/meta/settings/game_settings_window.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/haptics.h"
#include "engine/kit/publisher_kit.h"

namespace game {
namespace {

constexpr std::string_view SfxKey = "settings_sfx";
constexpr std::string_view MusicKey = "settings_music";
constexpr std::string_view HapticsKey = "settings_haptics";

bool IsStoredOn(std::string_view key) {
    // A setting that was never stored counts as on. Any stored value other than 1 reads as off.
    return Stored().GetInt(key, 1) == 1;
}

void Store(std::string_view key, bool on) {
    Stored().SetInt(key, on ? 1 : 0);
    Stored().Flush();
}

void OpenPage(std::string_view address) {
    // The comparison is case-sensitive and needs the whole prefix, so an empty address or an
    // upper-case scheme ends in the warning and opens nothing.
    if (!address.starts_with("https://"))
        return Log::Warning(fmt::format("'{}' is not an https address", address));
    Kit().OpenUrl(address);
}

}  // namespace

void GameSettingsWindow::Describe(Type<GameSettingsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("audioMixer", &GameSettingsWindow::audioMixer).Required();
    type.Field("sfxToggle", &GameSettingsWindow::sfxToggle).Required();
    type.Field("hapticsToggle", &GameSettingsWindow::hapticsToggle).Required();
    type.Field("musicToggle", &GameSettingsWindow::musicToggle).Required();
    type.Field("privacySettingsButton", &GameSettingsWindow::privacySettingsButton).Required();
    type.Field("privacyPolicyButton", &GameSettingsWindow::privacyPolicyButton).Required();
    type.Field("privacyTermsOfUseButton", &GameSettingsWindow::privacyTermsOfUseButton).Required();
    type.Field("rateUsButton", &GameSettingsWindow::rateUsButton).Required();
    type.Field("privacyPolicyAddress", &GameSettingsWindow::privacyPolicyAddress);
    type.Field("termsOfUseAddress", &GameSettingsWindow::termsOfUseAddress);
}

void GameSettingsWindow::Initialize() {
    WindowBase::Initialize();
    // The largest int asks for the last place among the siblings without having to count them.
    GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
}

void GameSettingsWindow::OnStart() {
    sfxToggle->onValueChanged.AddListener({this, &GameSettingsWindow::OnSfxChanged});
    musicToggle->onValueChanged.AddListener({this, &GameSettingsWindow::OnMusicChanged});
    hapticsToggle->onValueChanged.AddListener({this, &GameSettingsWindow::OnHapticsChanged});
    privacySettingsButton->onClick.AddListener({this, &GameSettingsWindow::ShowPrivacySettings});
    privacyPolicyButton->onClick.AddListener({this, &GameSettingsWindow::ShowPrivacyPolicy});
    privacyTermsOfUseButton->onClick.AddListener({this, &GameSettingsWindow::ShowTermsOfUse});
    rateUsButton->onClick.AddListener({this, [] { Kit().RateUs(); }});

    // The listeners must already be attached here: a toggle that changes to its stored value calls
    // its handler, and that is what brings the mixer or haptics into line. Set earlier, the
    // toggles would show the setting without applying it.
    sfxToggle->SetIsOn(IsStoredOn(SfxKey));
    musicToggle->SetIsOn(IsStoredOn(MusicKey));
    hapticsToggle->SetIsOn(IsStoredOn(HapticsKey));
}

void GameSettingsWindow::Open() {
    const int consent = Kit().ConsentState();
    // States 1 and 2 offer the privacy settings, and any other state offers the policy and the
    // terms instead, so the two sets never show together. This is settled before the base class
    // opens the window.
    const bool hasPrivacySettings = consent == 1 || consent == 2;
    privacySettingsButton->GetObject().SetActive(hasPrivacySettings);
    privacyPolicyButton->GetObject().SetActive(!hasPrivacySettings);
    privacyTermsOfUseButton->GetObject().SetActive(!hasPrivacySettings);
    WindowBase::Open();
}

void GameSettingsWindow::OnSfxChanged(bool on) {
    // Here 0 is the level for on, not for mute; Silent is the one that mutes.
    audioMixer->SetFloat("SFX_Volume", on ? 0 : AudioMixer::Silent);
    Store(SfxKey, on);
}

void GameSettingsWindow::OnMusicChanged(bool on) {
    audioMixer->SetFloat("Ambience_Volume", on ? 0 : AudioMixer::Silent);
    Store(MusicKey, on);
}

void GameSettingsWindow::OnHapticsChanged(bool on) {
    Haptics::SetEnabled(on);
    Store(HapticsKey, on);
}

void GameSettingsWindow::ShowPrivacySettings() {
    Kit().ShowPrivacySettings();
}

void GameSettingsWindow::ShowPrivacyPolicy() {
    OpenPage(privacyPolicyAddress);
}

void GameSettingsWindow::ShowTermsOfUse() {
    OpenPage(termsOfUseAddress);
}

}  // namespace game
