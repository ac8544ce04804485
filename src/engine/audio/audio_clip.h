#pragma once

#include "engine/audio/synth.h"
#include "engine/content/data_asset.h"

namespace engine {

/// A sound or a piece of music, kept as the description that the device synthesises it from.
class AudioClip final : public DataAsset {
public:
    static void Describe(Type<AudioClip>& type);

    /// In seconds.
    float Length() const { return _recipe->Seconds(); }
    const std::shared_ptr<const SoundRecipe>& Recipe() const { return _recipe; }

    /// Plays it once as an effect, with no source: `{target: Coin, call: Play}`.
    void Play() const;

private:
    void OnLoaded() override;

    std::vector<SynthVoice> voices;
    float step = 0.1f;
    float peak = 0.5f;
    bool loop = false;

    std::shared_ptr<const SoundRecipe> _recipe;
};

}  // namespace engine
