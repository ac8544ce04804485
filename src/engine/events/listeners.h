// Listeners have owners. A handler is skipped once its owner is gone, so a forgotten removal is
// never a crash. An error in a handler ends the call and reaches the caller.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/types/type_info.h"

namespace engine {

/// Counts the handlers that exist, held by listeners or not, so that a leak of them can be seen.
class HandlerTally {
public:
    HandlerTally() { live.fetch_add(1, std::memory_order_relaxed); }
    HandlerTally(const HandlerTally&) : HandlerTally() {}
    HandlerTally& operator=(const HandlerTally&) = default;
    ~HandlerTally() { live.fetch_sub(1, std::memory_order_relaxed); }

    static std::size_t Live() { return live.load(std::memory_order_relaxed); }

private:
    inline static std::atomic<std::size_t> live = 0;
};

/// An owner and what to call on its behalf: `{this, &Wallet::Refresh}` or `{this, [this] { ... }}`.
/// The method or lambda may take the arguments or leave them all out.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Owner, class Callable>
    Handler(Owner* owner, Callable callable) : _owner(Ref<Object>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            _method = MemberPointer(callable);
            _call = [owner, callable]([[maybe_unused]] const Args&... args) {
                if constexpr (std::is_invocable_v<Callable, Owner*, const Args&...>) {
                    (owner->*callable)(args...);
                } else {
                    (owner->*callable)();
                }
            };
        } else if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
            _call = std::move(callable);
        } else {
            _call = [callable = std::move(callable)](const Args&...) mutable { callable(); };
        }
    }

    /// False for an empty handler, and once the owner is gone.
    explicit operator bool() const { return static_cast<bool>(_owner); }
    Ref<Object> GetOwner() const { return _owner; }

    void operator()(const Args&... args) const {
        if (_owner) _call(args...);
    }

    /// The same owner and method. The lambdas of one owner all count as one method.
    bool operator==(const Handler& other) const { return _owner == other._owner && _method == other._method; }

private:
    Ref<Object> _owner;
    MemberPointer _method;
    std::function<void(const Args&...)> _call;
    [[no_unique_address]] HandlerTally _tally;
};

/// Handlers that are called in the order of their adding. Those added or removed during a call
/// count from the next call on. Calling allocates nothing.
template <class... Args>
class Listeners {
public:
    void Add(Handler<Args...> handler) {
        List& list = Writable();
        std::erase_if(list, [](const auto& other) { return !other; });
        list.push_back(std::move(handler));
    }

    /// Removes every registration of the handler.
    void Remove(const Handler<Args...>& handler) {
        if (_list) std::erase(Writable(), handler);
    }

    void Clear() { _list.reset(); }
    bool IsEmpty() const { return !_list || _list->empty(); }

    void Invoke(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler<Args...>>;

    List& Writable() {
        if (!_list) _list = std::make_shared<List>();
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }

    std::shared_ptr<List> _list;
};

extern template class Listeners<>;
extern template class Listeners<bool>;
extern template class Listeners<int>;
extern template class Listeners<float>;

}  // namespace engine
