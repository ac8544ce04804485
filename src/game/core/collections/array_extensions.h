#pragma once

#include "game/game.h"

namespace game {

/// Walks the indices of an array of several dimensions like an odometer, from all zeros.
class ArrayTraverse {
public:
    explicit ArrayTraverse(std::vector<int> lengths)
        : Position(lengths.size(), 0), _lengths(std::move(lengths)) {}

    /// False, and no move, at the last position.
    bool Step() {
        for (auto dimension = std::ssize(Position) - 1; dimension >= 0; --dimension) {
            if (Position[dimension] + 1 >= _lengths[dimension]) continue;
            ++Position[dimension];
            std::fill(Position.begin() + dimension + 1, Position.end(), 0);
            return true;
        }
        return false;
    }

    std::vector<int> Position;

private:
    std::vector<int> _lengths;
};

struct ArrayExtensions {
    template <class T>
    static std::vector<T> AddItem(std::vector<T> sequence, std::type_identity_t<T> item) {
        sequence.push_back(std::move(item));
        return sequence;
    }

    /// Calls `action` with every index of an array with these lengths; the last dimension runs fastest.
    static void ForEach(const std::vector<int>& lengths,
                        const std::function<void(const std::vector<int>&)>& action) {
        if (lengths.empty() || std::ranges::min(lengths) < 1) return;
        ArrayTraverse walker(lengths);
        do {
            action(walker.Position);
        } while (walker.Step());
    }
};

}  // namespace game
