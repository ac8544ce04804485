#pragma once

namespace engine {

class ArtRasterizer;
class AudioDevice;
class Display;
class HapticsDevice;
class InputDevice;
class PublisherKit;
class Renderer;
class SpreadsheetClient;

/// What a runtime is given of the machine. The devices outlive the runtime. Any of them may be
/// missing, and the engine then goes on without it: unseen, unheard or untouched.
struct Devices {
    Display* display = nullptr;
    Renderer* renderer = nullptr;
    ArtRasterizer* art = nullptr;
    InputDevice* input = nullptr;
    AudioDevice* audio = nullptr;
    HapticsDevice* haptics = nullptr;
    PublisherKit* kit = nullptr;
    SpreadsheetClient* spreadsheets = nullptr;
};

}  // namespace engine
