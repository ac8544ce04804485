/*
 * Reads colour keys from content and blends between the two around a given time. Reading ends in
 * the sorting constructor, since `Evaluate` searches the keys by halves.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/content/loader.h"
#include "engine/content/node.h"

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Keys at the same time keep their given order, which makes a hard edge between colours.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

void Gradient::ReadContent(const Node& node, Loader&) {
    std::vector<Key> keys;
    for (const Node& item : node.AsList()) {
        const auto pair = item.AsList();
        if (pair.size() != 2) item.Fail("expected [time, colour]");
        keys.push_back({pair[0].AsFloat(), Loader::ReadColor(pair[1])});
    }
    *this = Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;
    const Key& from = next[-1];
    // The divisor is above zero, as `next` is strictly later than `time`. Between black at 0 and
    // white at 0.5, time 0.25 gives 0.5, a middle grey.
    const float t = (time - from.time) / (next->time - from.time);
    return from.color + (next->color - from.color) * t;
}

}  // namespace engine
