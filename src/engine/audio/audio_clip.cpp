/*
 * Registers a clip's fields and, once they are loaded, packs them into one shared recipe, which
 * Length needs; Play hands the clip to the current AudioSystem as an effect.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("voices", &AudioClip::voices).Required();
    type.Field("step", &AudioClip::step);
    type.Field("peak", &AudioClip::peak);
    type.Field("loop", &AudioClip::loop);
    type.Method("Play", &AudioClip::Play);
}

void AudioClip::Play() const {
    AudioSystem::Current().PlayOneShot(*this, AudioGroup::Effects, 1, 1);
}

void AudioClip::OnLoaded() {
    _recipe = std::make_shared<SoundRecipe>(SoundRecipe{voices, step, peak, loop});
}

}  // namespace engine
