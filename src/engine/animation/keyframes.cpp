/*
 * Evaluates a smooth curve through timed keys. The constructor settles the times and, for a loop,
 * lays five copies of the cycle side by side, so At and Slope need no special case for wrapping.
 */
#include "engine/animation/keyframes.h"

#include "engine/math/math.h"

namespace engine {

Keyframes::Keyframes(std::vector<Key> keys, bool loop) : _keys(std::move(keys)) {
    if (_keys.size() < 2) return;
    if (_keys.front().time == EvenlySpaced) {
        // Four keys fall at 0, 1/3, 2/3 and 1, but in a loop at 0, 0.25, 0.5 and 0.75, leaving the
        // last gap for the way back.
        const auto gaps = static_cast<float>(_keys.size() - (loop ? 0 : 1));
        for (size_t i = 0; i < _keys.size(); ++i) _keys[i].time = static_cast<float>(i) / gaps;
    }
    if (!loop) return;

    float gainPerCycle = 0;
    // Keys 0 and 360 at times 0 and 1 gain 360 per cycle. The last key goes, because the next
    // copy's first key lands on the same time and value.
    if (_keys.back().time - _keys.front().time >= 1) {
        gainPerCycle = _keys.back().value - _keys.front().value;
        _keys.pop_back();
    }
    // The cycles around this one give its first and last keys their neighbours.
    const std::vector<Key> cycle = std::exchange(_keys, {});
    for (const float shift : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const Key& key : cycle) _keys.push_back({key.time + shift, key.value + shift * gainPerCycle});
    }
}

float Keyframes::At(float time) const {
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // A cubic Hermite curve: an eased blend of the values plus a term for the slopes that vanishes
    // at both keys.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
}

float Keyframes::Slope(size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const auto between = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    const float before = between(_keys[index - 1], _keys[index]);
    const float after = between(_keys[index], _keys[index + 1]);
    if (before * after <= 0) return 0;
    const float steepest = 3 * std::min(std::abs(before), std::abs(after));
    // Slopes of 1 before and 9 after average 5, which is cut to 3.
    return Clamp((before + after) / 2, -steepest, steepest);
}

}  // namespace engine
