/*
 * Maps named parameters to sound groups and passes levels on to the current AudioSystem. The
 * levels live there and not in the asset, so two parameters mapped to one group read and set the
 * same value.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/core.h>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    AudioSystem::Current().Decibels(GroupOf(parameter)) = decibels;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    return AudioSystem::Current().Decibels(GroupOf(parameter));
}

AudioGroup AudioMixer::GroupOf(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    if (found == parameters.end())
        throw std::invalid_argument(fmt::format("the mixer has no '{}'", parameter));
    return found->second;
}

float AudioListener::Volume() {
    return AudioSystem::Current().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    // Out-of-range volumes are clamped rather than refused: 1.5 is stored as 1.
    AudioSystem::Current().listenerVolume = Clamp01(volume);
}

}  // namespace engine
