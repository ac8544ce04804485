#pragma once

#include "game/game.h"

namespace game {

struct ListExtensions {
    /// Divides 1..`totalQty` into as many equal bands as there are entries, the last taking what is
    /// left over, and gives the entry whose band holds `value`.
    template <class T>
    static const T& GetItemByValue(const std::vector<T>& items, int totalQty, int value) {
        if (items.empty()) throw std::invalid_argument("The items list cannot be null or empty");
        if (totalQty < 1 || value < 1) {
            throw std::invalid_argument("The total quantity and value must be positive integers");
        }
        const int count = static_cast<int>(items.size());
        const int band = totalQty / count;
        return items[band == 0 ? 0 : std::min((std::min(totalQty, value) - 1) / band, count - 1)];
    }
};

}  // namespace game
