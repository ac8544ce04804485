#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    // A cubic Hermite segment, written as the straight line plus what the slopes bend it by.
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float bendOut = from.slopeOut ? *from.slopeOut * span - rise : 0;
    const float bendIn = next->slopeIn ? *next->slopeIn * span - rise : 0;
    const float t = (time - from.time) / span;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

}  // namespace engine
