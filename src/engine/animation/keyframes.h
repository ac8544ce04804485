#pragma once

#include <vector>

namespace engine {

/// One number over the course of a clip. The line through the keys is smooth and never swings past a
/// key, so two equal keys are a hold. Times are shares of the clip, 0..1.
class Keyframes {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// As the time of every key, spreads them over the clip.
    static constexpr float EvenlySpaced = -1;

    /// `keys` are in order of time, and at least one. A loop returns to its first key, unless it has keys
    /// at both 0 and 1: then it goes on from there, as a wheel does.
    Keyframes(std::vector<Key> keys, bool loop);

    float At(float time) const;

private:
    float Slope(std::size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace engine
