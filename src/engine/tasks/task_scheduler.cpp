/*
 * Drives each started task as a chain of coroutines, of which only the innermost is resumed.
 * `Start` runs a task up to its first wait, which registers itself in the `RunningTask`; each
 * `Resume` then asks the waits of its point whether they are over, and runs those tasks on. A task
 * can be stopped from inside its own code, so `Stop` only marks it while it is on the stack, and
 * its frames are destroyed once control is back.
 */
#include "engine/tasks/task_scheduler.h"

#include "engine/runtime/log.h"

namespace engine {
namespace {

RunLocal<TaskScheduler> scheduler;

// An empty optional means that there is no object to lose; an optional with a null reference means
// that the object is gone.
bool IsGone(const std::optional<Ref<Object>>& object) {
    return object && (!*object || (*object)->IsEnding());
}

}  // namespace

bool TaskHandle::IsRunning() const {
    return _task && !_task->HasEnded() && !_task->IsOrphaned();
}

void TaskHandle::Stop() const {
    if (_task) _task->Stop();
}

TaskHandle Task::Start() && {
    if (!_frame) return {};
    // Copied first, because the move in the next line empties `_frame`.
    const auto owner = _frame.promise().self;
    return scheduler->Start(std::move(*this), owner);
}

TaskHandle Task::Start(Object& owner) && {
    return _frame ? scheduler->Start(std::move(*this), owner) : TaskHandle();
}

// The awaited task runs inside this call and returns from it, so that any number of tasks that
// finish at once take no more stack than one.
bool Task::Awaiter::await_suspend(Frame awaiting) const {
    RunningTask& running = *awaiting.promise().running;
    if (running._ended) return true;
    _frame.promise().running = &running;
    _frame.promise().awaitedBy = awaiting;
    running._innermost = _frame;
    _frame.resume();
    if (!_frame.done()) return true;
    running._innermost = awaiting;
    // False lets the awaiting task go straight on. If the chain was stopped meanwhile, true keeps
    // it suspended, so that `Run` can destroy it.
    return running._ended;
}

void Task::Awaiter::await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Task::Frame frame) {
    RunningTask& running = *frame.promise().running;
    running._wait = this;
    running._waitingSince = Time::Frame();
}

void StopTasks(const Object& owner) {
    scheduler->StopOwnedBy(owner);
}

// `_innermost` is read from `_task`, so `_task` must stay declared before it.
RunningTask::RunningTask(Task task, std::optional<Ref<Object>> owner)
    : _task(std::move(task)), _owner(owner), _innermost(_task._frame) {
    _innermost.promise().running = this;
}

bool RunningTask::IsOrphaned() const {
    for (Task::Frame frame = _innermost; frame; frame = frame.promise().awaitedBy) {
        if (IsGone(frame.promise().self)) return true;
    }
    return IsGone(_owner);
}

void RunningTask::Run() {
    _wait = nullptr;
    _onTheStack = true;
    _innermost.resume();
    // A task that has waited is no longer inside `await_suspend` of the one awaiting it, so its
    // end is passed up here, one level at a time.
    while (!_ended && _innermost.done() && _innermost.promise().awaitedBy) {
        _innermost = _innermost.promise().awaitedBy;
        _innermost.resume();
    }
    _onTheStack = false;
    if (const std::exception_ptr error = _innermost.promise().error) {
        Guarded(_owner.value_or(nullptr), [&] { std::rethrow_exception(error); });
    }
    if (_ended || _innermost.done()) Stop();
}

void RunningTask::ResumeIfDue(WaitPoint point) {
    if (_ended || !_wait || _wait->_point != point) return;
    if (IsOrphaned()) return Stop();
    // A wait begun in frame 7 is first asked in frame 8, even if this pass of frame 7 is still to
    // come.
    if (point == WaitPoint::AfterFrameSteps && _waitingSince == Time::Frame()) return;

    bool isOver = true;
    _onTheStack = true;  // A condition may stop the task that it lives in.
    try {
        isOver = _wait->IsOver();
    } catch (...) {
        // `isOver` is still true, so the task is resumed and `await_resume` throws the error
        // inside it.
        _wait->_error = std::current_exception();
    }
    _onTheStack = false;
    if (_ended) {
        Stop();
    } else if (isOver) {
        Run();
    }
}

void RunningTask::Stop() {
    _ended = true;
    if (_onTheStack) return;
    _innermost = {};
    _wait = nullptr;
    // The members are cleared first, since destructors of the task's locals may call back into
    // this object.
    _task = Task();
}

TaskScheduler& TaskScheduler::Current() {
    return *scheduler;
}

TaskHandle TaskScheduler::Start(Task task, std::optional<Ref<Object>> owner) {
    // Held by pointer, so the reference survives when the task starts others and the vector grows.
    RunningTask& running = *_tasks.emplace_back(std::make_unique<RunningTask>(std::move(task), owner));
    running.Run();
    return TaskHandle(running);
}

void TaskScheduler::Resume(WaitPoint point) {
    // By index, and on to the tasks that are started meanwhile.
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->ResumeIfDue(point);
    // Erasing waits until the loop is done, as it would shift the indexes.
    std::erase_if(_tasks, [](const auto& task) { return task->HasEnded() && !task->IsOnTheStack(); });
}

template <class Test>
void TaskScheduler::StopIf(Test test) {
    // By index, since a task's destructors may start another.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!_tasks[i]->HasEnded() && test(*_tasks[i])) _tasks[i]->Stop();
    }
}

void TaskScheduler::StopOwnedBy(const Object& owner) {
    StopIf([&](const RunningTask& task) { return task.IsOwnedBy(owner); });
}

void TaskScheduler::StopOrphans() {
    StopIf([](const RunningTask& task) { return task.IsOrphaned(); });
}

void TaskScheduler::StopAll() {
    StopIf([](const RunningTask&) { return true; });
}

}  // namespace engine
