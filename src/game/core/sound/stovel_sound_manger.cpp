/*
 * Fills a map from clip names to clips when it is created, and later finds what to play by looking
 * names up there. Plain sounds share the one source beside the component, so a new one cuts off
 * the last. Loops each hold a pooled source under their name, which stays with that name after a
 * stop until the pool hands it out again.
 */
#include "game/core/sound/stovel_sound_manger.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/pools/object_pooler.h"

namespace game {

void Audio::Describe(Type<Audio>& type) {
    type.Field("audioName", &Audio::audioName).Required();
    type.Field("clip", &Audio::clip).Required();
}

void StovelSoundManger::Describe(Type<StovelSoundManger>& type) {
    type.Field("audios", &StovelSoundManger::audios);
    type.Method("PlaySound", &StovelSoundManger::PlaySound);
}

void StovelSoundManger::OnCreate() {
    objectPooler = FindObjectOfType<ObjectPooler>();
    audioSource = GetComponent<AudioSource>();
    for (const auto& [name, clip] : audios) {
        // emplace would keep the first clip and quietly drop the second, so a repeated name stops
        // the setup here.
        if (!soundDictionary.emplace(name, clip).second)
            throw std::invalid_argument("two clips are named " + name);
    }
}

void StovelSoundManger::playSound(int index) {
    // at throws std::out_of_range for an index beyond the list, and for a negative one too, since
    // that converts to a huge unsigned number.
    audioSource->SetClip(audios.at(index).clip);
    audioSource->Play();
}

void StovelSoundManger::PlaySoundOnAudioSource(std::string_view clipName, Ref<AudioSource> source,
                                               float volume) {
    const auto found = soundDictionary.find(clipName);
    if (found == soundDictionary.end()) return Log::Error("audio clip does not exist");
    source->SetVolume(volume);
    source->SetClip(found->second);
    source->Play();
}

void StovelSoundManger::PlayLoopSound(std::string_view audioName, float volume) {
    // A source that went with its scene is replaced.
    Ref<AudioSource>& source = loopAudioSourceDictionary[std::string(audioName)];
    // If none can be had, the name keeps an empty entry and the next call tries again.
    if (!source) source = TakeLoopSource();
    if (!source) return;
    source->GetObject().SetActive(true);
    source->SetLoop(true);
    PlaySoundOnAudioSource(audioName, source, volume);
}

Ref<AudioSource> StovelSoundManger::TakeLoopSource() {
    if (!objectPooler || !objectPooler->HasObject(ObjectPoolItems::LoopAudioSource)) return {};
    const auto taken = objectPooler->GetPooledObject<AudioSource>(ObjectPoolItems::LoopAudioSource, true);
    // To the pool, the source of a stopped loop is free.
    for (auto& [name, source] : loopAudioSourceDictionary) {
        // Without this, two names could hold one source, and stopping the old name would silence
        // the new loop.
        if (source == taken) source = nullptr;
    }
    return taken;
}

void StovelSoundManger::StopLoopSound(std::string_view audioName) {
    const auto found = loopAudioSourceDictionary.find(audioName);
    if (found == loopAudioSourceDictionary.end() || !found->second) return;
    found->second->Stop();
    found->second->GetObject().SetActive(false);
}

}  // namespace game
