/*
 * Reads a curve's keys from content and evaluates it between them. Reading goes through the
 * sorting constructor, because `Evaluate` finds its segment by binary search.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/content/node.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and make a jump.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

void Curve::ReadContent(const Node& node, Loader&) {
    std::vector<Key> keys;
    for (const Node& item : node.AsList()) {
        const auto numbers = item.AsList();
        if (numbers.size() < 2 || numbers.size() > 4)
            item.Fail("expected [time, value] and up to two slopes");
        Key& key = keys.emplace_back(Key{numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() > 2) {
            key.slopeIn = numbers[2].AsFloat();
            // With three numbers the last is also the third, so one slope serves both sides.
            key.slopeOut = numbers.back().AsFloat();
        }
    }
    *this = Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` below is above zero and the last of
    // several simultaneous keys wins.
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
    // For keys (0, 0) and (1, 1) with flat slopes, both bends are -1, and time 0.25 gives 0.25 +
    // 0.1875 * (-0.75 + 0.25) = 0.15625.
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

}  // namespace engine
