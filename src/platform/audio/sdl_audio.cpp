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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlAudio> audio(new SdlAudio);

    SDL_AudioSpec format{};
    format.freq = engine::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BufferFrames;
    format.callback = Feed;
    format.userdata = static_cast<VoiceMixer*>(audio.get());
    audio->_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (audio->_device == 0) return nullptr;
    SDL_PauseAudioDevice(audio->_device, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
