#include "platform/audio/sdl_audio.h"

#include <SDL.h>

#include "engine/audio/synth.h"

namespace platform {
namespace {

/// 12 ms: short enough for a sound to seem part of the tap.
constexpr Uint16 BufferFrames = 512;

void Feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->Mix(
        {reinterpret_cast<engine::Vec2*>(stream), static_cast<size_t>(bytes) / sizeof(engine::Vec2)});
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    std::unique_ptr<SdlAudio> audio(new SdlAudio);
    audio->_opening = std::thread(&SdlAudio::OpenDevice, audio.get());
    return audio;
}

void SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _missing = true;
        return;
    }
    _initialized = true;

    SDL_AudioSpec format{};
    format.freq = engine::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BufferFrames;
    format.callback = Feed;
    format.userdata = static_cast<VoiceMixer*>(this);
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        _missing = true;
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

void SdlAudio::Play(engine::VoiceId voice, std::shared_ptr<const engine::SoundRecipe> sound, float volume,
                    float pitch, bool loop) {
    // A sound is made in full when first played: a piece of music takes megabytes.
    if (!_missing) VoiceMixer::Play(voice, std::move(sound), volume, pitch, loop);
}

SdlAudio::~SdlAudio() {
    _opening.join();
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
