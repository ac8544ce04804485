#pragma once

#include "game/core/execution_order.h"
#include "game/game.h"

namespace game {

/// Base of the scene managers. A manager is never made by code: it stands in a scene or in the
/// start-up registry, and is found there.
template <class T>
class LazySingleton : public Component {
public:
    static constexpr int ExecutionOrder = order::Manager;

    /// The first active `T` of the loaded scenes, kept until it is destroyed; empty when there is none.
    static Ref<T> Instance() {
        if (!*instance) *instance = FindObjectOfType<T>();
        return *instance;
    }

private:
    static inline RunLocal<Ref<T>> instance;
};

}  // namespace game
