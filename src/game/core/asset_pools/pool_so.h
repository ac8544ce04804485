// Pools and factories that are data assets, so that several scenes can share one pool.
//
// A pool asset lives as long as the runtime, and its members with it; `OnDisable` empties it at once,
// so that it starts again unprewarmed. A pool without a factory throws when it has to make a member.
#pragma once

#include <span>
#include <stack>
#include <vector>

#include "game/game.h"

namespace game {

template <class T>
class IFactory {
public:
    virtual T Create() = 0;

protected:
    ~IFactory() = default;
};

template <class T>
class FactorySO : public DataAsset, public IFactory<T> {};

/// Hands out members from a stack of those returned, the last returned first, and has its factory
/// make more when the stack is empty.
template <class T>
class PoolSO : public DataAsset {
public:
    virtual Ref<IFactory<T>> Factory() const = 0;
    virtual void SetFactory(Ref<IFactory<T>> factory) = 0;

    bool HasBeenPrewarmed() const { return _hasBeenPrewarmed; }

    virtual T Create() {
        const Ref<IFactory<T>> factory = Factory();
        if (!factory) throw std::logic_error("The pool " + AssetName() + " has no factory.");
        return factory->Create();
    }

    /// Once only: a second time is refused with a warning.
    virtual void Prewarm(int num) {
        if (_hasBeenPrewarmed) return Log::Warning("Pool " + AssetName() + " has already been prewarmed.");
        for (int i = 0; i < num; ++i) Available.push(Create());
        _hasBeenPrewarmed = true;
    }

    virtual T Request() {
        if (Available.empty()) return Create();
        T member = Available.top();
        Available.pop();
        return member;
    }

    virtual std::vector<T> Request(int num) {
        std::vector<T> members;
        for (int i = 0; i < num; ++i) members.push_back(Request());
        return members;
    }

    virtual void Return(T member) { Available.push(member); }

    virtual void Return(std::span<const T> members) {
        for (const T& member : members) Return(member);
    }

    /// Forgets every member and the prewarming.
    virtual void OnDisable() {
        Available = {};
        _hasBeenPrewarmed = false;
    }

    std::stack<T, std::vector<T>> Available;

private:
    bool _hasBeenPrewarmed = false;
};

}  // namespace game
