#pragma once

#include <memory>
#include <utility>

namespace engine {
namespace detail {

/// Has the current runtime call `end(local)` when it goes. Throws when there is no runtime.
void EndWithRuntime(void* local, void (*end)(void*));

}  // namespace detail

/// A static variable that belongs to the current runtime: made on first use and destroyed with the
/// runtime, so that the game can start afresh within one process. Main thread only.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() { return _value ? *_value : Make(); }
    T* operator->() { return &**this; }

private:
    [[gnu::noinline]] T& Make() {
        auto value = std::make_unique<T>();
        detail::EndWithRuntime(
            this, [](void* local) { delete std::exchange(static_cast<RunLocal*>(local)->_value, nullptr); });
        _value = value.release();
        return *_value;
    }

    T* _value = nullptr;
};

}  // namespace engine
