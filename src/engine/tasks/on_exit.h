#pragma once

#include <functional>
#include <utility>

#include "engine/runtime/log.h"

namespace engine {

/// Does something when its scope is left. In a task, that includes the task being stopped or going with
/// its owner. An error in the action is logged.
class OnExit {
public:
    explicit OnExit(std::function<void()> action) : _action(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { Guarded(nullptr, _action); }

private:
    std::function<void()> _action;
};

}  // namespace engine
