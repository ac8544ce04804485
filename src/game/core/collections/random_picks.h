// Picking and shuffling with the game's random source.
#pragma once

#include "game/game.h"

namespace game::Extensions {

/// Throws for an empty list.
template <class List>
decltype(auto) PickRandom(const List& list) {
    if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
    return list[Random().Range(0, static_cast<int>(std::size(list)))];
}

/// Any entry but `exclude`.
template <class T>
T PickRandom(std::vector<T> items, const std::type_identity_t<T>& exclude) {
    if (items.empty()) throw std::invalid_argument("List cannot be null or empty.");
    std::erase(items, exclude);
    if (items.empty()) throw std::invalid_argument("No items available for selection after exclusion.");
    return PickRandom(items);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[Random().Range(0, n)], list[n - 1]);
}

}  // namespace game::Extensions
