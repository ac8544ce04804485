#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

/// Keeps things that are costly to make, to hand them out again. `T` is a handle such as `Ref<Image>`;
/// an idle one that has become empty, because its object was destroyed, is passed over.
///
///     ObjectPool<Ref<Image>> coins({.create = ..., .onGet = ..., .onRelease = ..., .maxSize = 50});
///
/// The pool's destructor calls nothing: idle objects end with their scene, or through `Clear`.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        /// For what is released into a full pool, and for what `Clear` drops.
        std::function<void(T&)> onDestroy;
        /// Whether releasing something that is already idle throws.
        bool collectionCheck = true;
        /// Room set aside for idle items; none is made in advance.
        int defaultCapacity = 10;
        int maxSize = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) {
        if (_options.maxSize <= 0) throw std::invalid_argument("A pool's largest size must be above 0");
        _idle.reserve(std::clamp(_options.defaultCapacity, 0, _options.maxSize));
    }

    /// The item released last, or a new one.
    T Get() {
        while (!_idle.empty() && !_idle.back()) _idle.pop_back();
        T item = _idle.empty() ? _options.create() : TakeLast();
        if (_options.onGet) _options.onGet(item);
        return item;
    }

    void Release(T item) {
        if (!item) return;
        if (_options.collectionCheck && std::ranges::find(_idle, item) != _idle.end()) {
            throw std::logic_error("This item has already been released to its pool");
        }
        if (_options.onRelease) _options.onRelease(item);
        if (CountInactive() < _options.maxSize) {
            _idle.push_back(std::move(item));
        } else if (_options.onDestroy) {
            _options.onDestroy(item);
        }
    }

    void Clear() {
        while (!_idle.empty()) {
            T item = TakeLast();
            if (item && _options.onDestroy) _options.onDestroy(item);
        }
    }

    int CountInactive() const { return static_cast<int>(_idle.size()); }

private:
    T TakeLast() {
        T item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    Options _options;
    std::vector<T> _idle;
};

}  // namespace engine
