#pragma once

namespace engine {

enum class HapticPattern { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

/// Feedback for the hand, where the device can rumble. A pattern replaces the one under way.
class Haptics {
public:
    static void Play(HapticPattern pattern);

    /// The player's switch; on at the start.
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace engine
