#pragma once

#include "game/core/execution_order.h"
#include "game/core/singletons/persist_across_scenes.h"

namespace game {

/// Base of a manager that makes itself a holder, for the rest of the run, when no scene has one.
template <class T>
class LazySingletonAutoCreate : public Component {
public:
    static constexpr int ExecutionOrder = order::Manager;

    /// Empty once the game has begun to quit.
    static Ref<T> Instance() {
        if (IsQuitting()) return {};
        if (!*instance) *instance = FindObjectOfType<T>();
        if (!*instance) {
            const Ref<SceneObject> holder = SceneObject::Create(std::string(ShortName<T>()));
            holder->AddComponent<T>([](T& made) { *instance = made; });
            holder->AddComponent<PersistAcrossScenes>();
        }
        return *instance;
    }

    static bool IsQuitting() { return Runtime::Current().IsQuitting(); }

private:
    static inline RunLocal<Ref<T>> instance;
};

}  // namespace game
