// What a task can wait for. It goes on after the frame steps of a later frame, unless said otherwise.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "engine/runtime/time.h"
#include "engine/tasks/task.h"

namespace engine {

enum class WaitPoint { AfterFrameSteps, EndOfFrame };

/// The base of every wait: it is asked once a frame whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Task::Frame frame);
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

protected:
    explicit Wait(WaitPoint point = WaitPoint::AfterFrameSteps) : _point(point) {}
    ~Wait() = default;

private:
    friend class RunningTask;

    WaitPoint _point;
    std::exception_ptr _error;
};

/// Does not wait at all for a count of 0 or less.
class Frames : public Wait {
public:
    explicit Frames(int count) : _last(Time::Frame() + count) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() final { return Time::Frame() >= _last; }

private:
    std::int64_t _last;
};

class NextFrame final : public Frames {
public:
    NextFrame() : Frames(1) {}
};

/// Goes on in this same frame, after it has been drawn.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(WaitPoint::EndOfFrame) {}
    bool IsOver() override { return true; }
};

/// Game time, which stands still while the time scale is 0.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds) : _end(Time::Now() + seconds) {}
    bool IsOver() override { return Time::Now() >= _end; }

private:
    double _end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds) : _end(Time::RealNow() + seconds) {}
    bool IsOver() override { return Time::RealNow() >= _end; }

private:
    double _end;
};

/// Does not wait at all when the condition holds already. The condition's error is the task's.
class Until final : public Wait {
public:
    template <class Condition>
        requires std::is_invocable_r_v<bool, Condition&>
    explicit Until(Condition&& condition) : _condition(std::forward<Condition>(condition)) {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "g++ 12 destroys a temporary in a co_await twice: put the condition in a named local.");
    }

    bool await_ready() { return IsOver(); }
    bool IsOver() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// Waits until the task has ended, in whatever way.
inline Until operator co_await(TaskHandle task) {
    return Until([task] { return !task.IsRunning(); });
}

}  // namespace engine
