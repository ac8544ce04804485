#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

class Loader;
struct Node;

/// Colours along 0..1, blended in straight lines between keys. It holds the first and last colour
/// beyond its ends, and is white without keys.
///
/// In content it is a list of `[time, colour]`: `[[0, red], [0.5, yellow], [1, green]]`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    void ReadContent(const Node& node, Loader& loader);

    Color Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
