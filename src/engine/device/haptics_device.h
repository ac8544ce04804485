#pragma once

namespace engine {

/// A motor that can shake the player's hand.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;

    /// `strength` is 0..1. A new rumble replaces the one under way.
    virtual void Rumble(float strength, float seconds) = 0;
};

}  // namespace engine
