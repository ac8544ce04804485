#pragma once

#include <mutex>

#include "game/core/execution_order.h"
#include "game/game.h"

namespace game {

/// Runs on the main thread, once a frame, the actions that other threads hand it.
class MainThreadDispatcher final : public Component {
public:
    /// Another thread holds this rather than the component, which could go while it works.
    class Queue {
    public:
        /// From any thread. An empty action is skipped.
        void Enqueue(std::function<void()> action);
        /// An action that an action adds runs in the same pass.
        void RunAll();

    private:
        std::recursive_mutex _lock;
        std::deque<std::function<void()>> _actions;
    };

    static constexpr int ExecutionOrder = order::Manager;

    /// Throws when there is none.
    static Ref<MainThreadDispatcher> Instance();

    void Enqueue(std::function<void()> action) { _executionQueue->Enqueue(std::move(action)); }
    std::shared_ptr<Queue> GetQueue() const { return _executionQueue; }

private:
    void OnCreate() override;
    void OnUpdate() override { _executionQueue->RunAll(); }

    std::shared_ptr<Queue> _executionQueue;  ///< One for all dispatchers of a run.
};

}  // namespace game
