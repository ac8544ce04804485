/*
 * Forwards a component's play and stop requests to the current AudioSystem and keeps just the id
 * of the voice it started last. Id 0 stands for no voice, since the system numbers voices from 1.
 * One-shots hand no id back, so stopping the source cannot reach them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip).Main();
    type.Field("group", &AudioSource::group);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
    type.Method("PlayOneShot", &AudioSource::PlayOneShotInFull);
}

void AudioSource::Play() {
    Stop();
    if (clip && IsActiveAndEnabled()) _voice = AudioSystem::Current().Play(*this);
}

void AudioSource::Stop() {
    // The id is cleared as it is handed over, so a second stop passes 0, which matches no voice.
    AudioSystem::Current().Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Current().IsPlaying(_voice);
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) {
    if (sound) AudioSystem::Current().PlayOneShot(*sound, group, volume * volumeScale, pitch);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
