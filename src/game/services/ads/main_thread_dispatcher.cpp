/*
 * Queues actions under a lock and runs them in order of arrival. The queue belongs to the run and
 * outlives any single dispatcher.
 */
#include "game/services/ads/main_thread_dispatcher.h"

namespace game {
namespace {

RunLocal<Ref<MainThreadDispatcher>> instance;
RunLocal<std::shared_ptr<MainThreadDispatcher::Queue>> sharedQueue;

}  // namespace

void MainThreadDispatcher::Queue::Enqueue(std::function<void()> action) {
    const std::scoped_lock locked(_lock);
    _actions.push_back(std::move(action));
}

void MainThreadDispatcher::Queue::RunAll() {
    // The lock is recursive because a running action may enqueue another from this same thread.
    // Other threads wait until the pass ends.
    const std::scoped_lock locked(_lock);
    while (!_actions.empty()) {
        const std::function<void()> action = std::move(_actions.front());
        // Removed before it runs, so an action that throws is not repeated.
        _actions.pop_front();
        if (action) action();
    }
}

Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
    if (!*instance)
        throw std::runtime_error("MainThreadDispatcher was not found and must be added to the scene");
    return *instance;
}

void MainThreadDispatcher::OnCreate() {
    if (!*sharedQueue) *sharedQueue = std::make_shared<Queue>();
    _executionQueue = *sharedQueue;
    // The first dispatcher stays the instance; later ones share its queue.
    if (*instance) return;
    *instance = this;
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
}

}  // namespace game
