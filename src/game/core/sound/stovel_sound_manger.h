#pragma once

#include "game/core/execution_order.h"
#include "game/game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class ObjectPooler;

/// The clips that code knows; a value's name is the clip's name.
enum class AudioClips { Jump, Land, Dead, UI, ChangeColor, MusicGamePlay };

struct Audio {
    static void Describe(Type<Audio>& type);

    std::string audioName;
    Ref<AudioClip> clip;
};

/// Plays named clips on the audio source beside it, and loops on sources from the pool.
class StovelSoundManger : public Component {
public:
    static constexpr int ExecutionOrder = order::Manager;
    static void Describe(Type<StovelSoundManger>& type);

    void PlaySound(std::string_view clipName) { PlaySoundOnAudioSource(clipName, audioSource, 1); }
    void playSound(AudioClips clipName) { PlaySound(EnumName(clipName)); }
    /// By its place in the designer's list, at the volume that the source has.
    void playSound(int index);
    /// Replaces what the source is playing.
    void PlaySoundOnAudioSource(std::string_view clipName, Ref<AudioSource> source, float volume);

    /// Does nothing without a pool of sources.
    void PlayLoopSound(std::string_view audioName, float volume);
    void PlayLoopSound(AudioClips audioName, float volume) { PlayLoopSound(EnumName(audioName), volume); }
    void StopLoopSound(std::string_view audioName);
    void StopLoopSound(AudioClips audioName) { StopLoopSound(EnumName(audioName)); }

private:
    void OnCreate() override;

    Ref<AudioSource> TakeLoopSource();

    std::vector<Audio> audios;

    Ref<AudioSource> audioSource;
    Ref<ObjectPooler> objectPooler;
    std::map<std::string, Ref<AudioClip>, std::less<>> soundDictionary;
    std::map<std::string, Ref<AudioSource>, std::less<>> loopAudioSourceDictionary;
};

}  // namespace game
