/*
 * Ties the saved sound flag to the volume of the audio listener: it is read at the start, and a
 * toggle changes both and saves. The background music starts and stops its loop through the same
 * manager.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio_mixer.h"
#include "game/core/saving/player_data.h"

namespace game {
namespace {

constexpr float MusicVolume = 0.7f;

}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Base<StovelSoundManger>();
    type.Method("applySoundSetting", &SoundManager::applySoundSetting);
    type.Method("toggleSoundOnOff", &SoundManager::toggleSoundOnOff);
}

Ref<SoundManager> SoundManager::Instance() {
    if (!*m_instance) *m_instance = FindObjectOfType<SoundManager>();
    return *m_instance;
}

void SoundManager::OnStart() {
    isSoundOn = PlayerData::Instance().soundSetting;
    applySoundSetting();
}

void SoundManager::applySoundSetting() const {
    // Only the volume changes; no sound is stopped.
    AudioListener::SetVolume(isSoundOn ? 1 : 0);
}

void SoundManager::toggleSoundOnOff() {
    playSound(AudioClips::UI);
    isSoundOn = !isSoundOn;
    applySoundSetting();
    // The record must change before SaveData, which encodes it and skips the write when the bytes
    // are the same. SaveData can throw, and by then the new volume is already set.
    PlayerData::Instance().soundSetting = isSoundOn;
    PlayerData::Instance().SaveData();
}

void BackgroundSound::OnStart() {
    SoundManager::Instance()->PlayLoopSound(AudioClips::MusicGamePlay, MusicVolume);
}

void BackgroundSound::OnDisable() {
    // The manager may be gone before this component is disabled, and then there is no loop to
    // stop.
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->StopLoopSound(AudioClips::MusicGamePlay);
}

}  // namespace game
