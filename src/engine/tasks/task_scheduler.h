// Owns the started tasks and resumes them in the order of their starting. For the engine's own use.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/waits.h"

namespace engine {

/// A started task with the chain of tasks that it is awaiting.
class RunningTask final : public Object {
public:
    RunningTask(Task task, std::optional<Ref<Object>> owner);

    bool HasEnded() const { return _ended; }
    bool IsOwnedBy(const Object& owner) const { return _owner && _owner->Get() == &owner; }
    bool IsOnTheStack() const { return _onTheStack; }
    /// Whether the owner, or the object of any task in the chain, is gone or being destroyed.
    bool IsOrphaned() const;

    void Run();
    void ResumeIfDue(WaitPoint point);
    void Stop();

private:
    friend class Task::Awaiter;
    friend class Wait;

    Task _task;
    std::optional<Ref<Object>> _owner;
    Task::Frame _innermost;
    Wait* _wait = nullptr;
    std::int64_t _waitingSince = 0;
    bool _onTheStack = false;
    bool _ended = false;
};

class TaskScheduler {
public:
    static TaskScheduler& Current();

    TaskHandle Start(Task task, std::optional<Ref<Object>> owner);
    void Resume(WaitPoint point);
    void StopOwnedBy(const Object& owner);
    void StopOrphans();
    void StopAll();
    /// Those held, including any that ended in this frame.
    std::size_t Count() const { return _tasks.size(); }

private:
    template <class Test>
    void StopIf(Test test);

    std::vector<std::unique_ptr<RunningTask>> _tasks;
};

}  // namespace engine
