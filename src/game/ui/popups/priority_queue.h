#pragma once

#include <algorithm>
#include <list>

namespace game {

/// Items in ascending order of their `CompareTo`, and first in, first out among equals.
template <class T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(q.size()); }

    void Enqueue(T item) {
        const auto later =
            std::ranges::find_if(q, [&](const T& queued) { return queued.CompareTo(item) > 0; });
        q.insert(later, std::move(item));
    }

    bool Contains(const T& item) const {
        return std::ranges::any_of(q, [&](const T& queued) { return queued.Equals(item); });
    }

    /// Throws when there is none.
    T Dequeue() {
        if (q.empty()) throw std::out_of_range("the queue is empty");
        T first = std::move(q.front());
        q.pop_front();
        return first;
    }

private:
    std::list<T> q;
};

}  // namespace game
