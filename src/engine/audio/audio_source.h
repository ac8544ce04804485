#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. Where it stands makes no difference
/// to the sound. Disabling it stops its clip, but lets its one-shots ring out.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning. Does nothing while the source is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1);

    // The clip, looping and the group count from the next `Play`; volume and pitch at once.
    Ref<AudioClip> Clip() const { return clip; }
    void SetClip(Ref<AudioClip> value) { clip = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    AudioGroup Group() const { return group; }
    void SetGroup(AudioGroup value) { group = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayOneShotInFull(Ref<AudioClip> sound) { PlayOneShot(sound); }

    Ref<AudioClip> clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    VoiceId _voice = 0;
};

}  // namespace engine
