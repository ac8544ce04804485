// Sequences in time, written as coroutines.
//
// A task does nothing until it is started or awaited. Started, it runs at once up to its first wait.
// It ends early when its owner goes, when the object whose method it is goes, or when it is stopped;
// the destructors of its locals run then, and for a component while it is still whole. Deactivating
// an object does not end its tasks. An error goes to the task that awaits it, or else to the log.
//
// A task keeps its parameters but not what they point to, so take them by value, and never make a
// lambda a task. Because of g++ 12, `co_await` is a statement of its own, and a braced object or a
// lambda that owns something goes into a named local first.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/types/object.h"

namespace engine {

class RunningTask;

/// A started task. It can be awaited, and forgetting it does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<RunningTask> task) : _task(task) {}

    bool IsRunning() const;
    /// A task that stops itself goes on to its next wait.
    void Stop() const;

private:
    Ref<RunningTask> _task;
};

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type([[maybe_unused]] First& first, Rest&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Object*>) {
                self = Ref<Object>::FromId(static_cast<const Object&>(first).Id());
            }
        }

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::optional<Ref<Object>> self;  ///< The object whose method this is.
        RunningTask* running = nullptr;
        Frame awaitedBy;
        std::exception_ptr error;
    };

    class Awaiter {
    public:
        explicit Awaiter(Frame frame) : _frame(frame) {}
        bool await_ready() const { return !_frame; }
        bool await_suspend(Frame awaiting) const;
        void await_resume() const;

    private:
        Frame _frame;
    };

    /// A task that is done already, for a function that has nothing to wait for.
    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame.destroy();
    }

    /// The owner is the object whose method the task is; for any other function, the runtime.
    TaskHandle Start() &&;
    TaskHandle Start(Object& owner) &&;

    Awaiter operator co_await() const { return Awaiter(_frame); }

private:
    friend class RunningTask;

    explicit Task(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Stops every task that `owner` owns.
void StopTasks(const Object& owner);

}  // namespace engine
