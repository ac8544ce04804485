#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

class Loader;
struct Node;

/// A designer's curve through a few keys. It holds the first and last value beyond its ends, and is 0
/// without keys.
///
/// In content it is a list of `[time, value]`, joined by straight lines, or `[time, value, slope]` and
/// `[time, value, slopeIn, slopeOut]` to bend them: `[[0, 0, 0], [1, 1, 0]]` eases in and out.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without a slope, the curve heads straight for the neighbouring key.
        std::optional<float> slopeIn;
        std::optional<float> slopeOut;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    void ReadContent(const Node& node, Loader& loader);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
