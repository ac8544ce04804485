#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A keyed hash of a text, under a key that each process draws afresh, so that no text can choose which
/// others share its hash. It differs from one process to the next: nothing may take an order from it.
std::uint64_t KeyHash(std::string_view text);

/// Finds a text among those of a list in about the same time however long the list is, and whatever texts
/// it holds. `Equal` compares two texts.
template <class Equal = std::equal_to<>>
class KeyIndex {
public:
    explicit KeyIndex(Equal equal = {}) : _equal(std::move(equal)) {}

    /// The position of `key` in `keys`, which this indexes, or nothing.
    std::optional<std::size_t> Find(const std::vector<std::string>& keys, std::string_view key) const {
        if (_slots.empty()) return std::nullopt;
        return PositionIn(_slots[SlotOf(keys, key)]);
    }

    /// The position of `key` in `keys`; or nothing, and then `key` is indexed as the one that the caller
    /// appends to `keys` next.
    std::optional<std::size_t> FindOrAdd(const std::vector<std::string>& keys, std::string_view key) {
        if (2 * (keys.size() + 1) > _slots.size()) Grow(keys);
        std::uint32_t& slot = _slots[SlotOf(keys, key)];
        if (slot == 0) slot = static_cast<std::uint32_t>(keys.size() + 1);
        return slot <= keys.size() ? PositionIn(slot) : std::nullopt;
    }

private:
    static std::optional<std::size_t> PositionIn(std::uint32_t slot) {
        return slot == 0 ? std::nullopt : std::optional<std::size_t>(slot - 1);
    }

    /// The slot that holds `key`, or the empty one where it belongs.
    std::size_t SlotOf(const std::vector<std::string>& keys, std::string_view key) const {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t at = KeyHash(key) & mask;; at = (at + 1) & mask) {
            if (_slots[at] == 0 || _equal(std::string_view(keys[_slots[at] - 1]), key)) return at;
        }
    }

    void Grow(const std::vector<std::string>& keys) {
        _slots.assign(std::max<std::size_t>(8, 2 * _slots.size()), 0);
        for (std::size_t i = 0; i < keys.size(); ++i)
            _slots[SlotOf(keys, keys[i])] = static_cast<std::uint32_t>(i + 1);
    }

    /// Open addressing: each slot holds a key's position + 1, or 0. Its size is a power of two, and at
    /// most half of it is in use.
    std::vector<std::uint32_t> _slots;
    Equal _equal;
};

}  // namespace game
