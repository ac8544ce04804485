#pragma once

#include "engine/content/data_asset.h"

namespace engine {

enum class AudioGroup { Effects, Music };

/// The levels of the two groups of sound, each set through a named parameter. The game's is the
/// resource "Mixer".
class AudioMixer final : public DataAsset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// At this level and below, a group is not heard at all.
    static constexpr float Silent = -80;

    // Levels are in decibels and start at 0. An unknown parameter throws.
    void SetFloat(const std::string& parameter, float decibels);
    float GetFloat(const std::string& parameter) const;

private:
    AudioGroup GroupOf(const std::string& parameter) const;

    std::map<std::string, AudioGroup> parameters;
};

/// The player's ears: one volume, 0..1, over all that plays.
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
