#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

/// Keeps track of what is playing, on the runtime's own clock, and tells the device if there is one.
class AudioSystem {
public:
    static AudioSystem& Current();

    AudioSystem();
    ~AudioSystem();

    /// Plays the source's clip, following the source's volume and pitch from then on.
    VoiceId Play(AudioSource& source);
    /// The same clip twice in one frame would only be louder, and is played once.
    void PlayOneShot(const AudioClip& clip, AudioGroup group, float volume, float pitch);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    float& Decibels(AudioGroup group) { return _decibels[static_cast<std::size_t>(group)]; }

    float listenerVolume = 1;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        Ref<AudioSource> source;

        VoiceId id = 0;
        std::int64_t startFrame = 0;
        float secondsLeft = 0;
        Vec2 told{0};  ///< The volume and the pitch that the device has.
    };

    VoiceId Start(Voice voice);
    void Update();
    float Loudness(const Voice& voice);

    AudioDevice* _device;
    std::vector<Voice> _voices;
    std::array<float, 2> _decibels{};
    VoiceId _lastVoice = 0;
};

}  // namespace engine
