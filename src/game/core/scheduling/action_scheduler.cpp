/*
 * Wraps each action in a small task that waits and then calls it. The tasks start on this
 * component, which lets StopTasks end them together. Named ones also leave a handle in the map of
 * their kind, through which they are replaced or cancelled; the others run out on their own.
 */
#include "game/core/scheduling/action_scheduler.h"

namespace game {
namespace {

constexpr int FramesPerSecond = 60;

using Action = ActionScheduler::Action;

// The action is taken by value, here and in the tasks below, because the task lives on after the
// call that made it and needs its own copy.
Task AtEndOfFrame(Action action) {
    co_await EndOfFrame();
    action();
}

Task AfterFrames(int frames, Action action) {
    co_await Frames(frames);
    action();
}

Task AfterDelay(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Task Repeatedly(float interval, Action action) {
    while (true) {
        // Comes before the wait, so the first run happens while the task is being started.
        action();
        co_await Seconds(interval);
    }
}

}  // namespace

void ActionScheduler::OnCreate() {
    Time::SetTargetFrameRate(FramesPerSecond);
}

void ActionScheduler::OnDisable() {
    // Disabling the component alone leaves pending actions running.
    if (!GetObject().ActiveInHierarchy()) StopTasks(*this);
}

void ActionScheduler::LoadAction(Task routine) {
    std::move(routine).Start(*this);
}

void ActionScheduler::LoadEndFrameAction(Action action) {
    LoadAction(AtEndOfFrame(std::move(action)));
}

void ActionScheduler::LoadNextFrameAction(int frames, Action action) {
    LoadAction(AfterFrames(frames, std::move(action)));
}

// No handle is kept, so two such calls both run and neither can be cancelled by name.
void ActionScheduler::LoadDelayedAction(Action action, float time) {
    LoadAction(AfterDelay(time, std::move(action)));
}

void ActionScheduler::LoadDelayedAction(std::string_view name, Action action, float time) {
    Replace(runningDelayedActions, name, AfterDelay(time, std::move(action)));
}

void ActionScheduler::CancelAction(std::string_view name) {
    Cancel(runningDelayedActions, name);
}

void ActionScheduler::LoadRepeatingAction(std::string_view name, Action action, float timeInterval) {
    Replace(runningRepeatingActions, name, Repeatedly(timeInterval, std::move(action)));
}

void ActionScheduler::CancelRepeatingAction(std::string_view name) {
    Cancel(runningRepeatingActions, name);
}

void ActionScheduler::Replace(Routines& routines, std::string_view name, Task routine) {
    // The old task stops before the new one starts, so a repeating action never runs beside the
    // one it replaces.
    Cancel(routines, name);
    // A delayed action that has run leaves its handle behind. Sweeping out the finished ones here
    // keeps the map from growing with each new name.
    std::erase_if(routines, [](const auto& entry) { return !entry.second.IsRunning(); });
    const TaskHandle started = std::move(routine).Start(*this);
    // The first run of a repeating action may have taken the key for another.
    if (!routines.emplace(name, started).second) started.Stop();
}

void ActionScheduler::Cancel(Routines& routines, std::string_view name) {
    // A name that is not in the map is ignored. The entry is taken out before Stop is called, so
    // the key is already free by then.
    if (const auto found = routines.find(name); found != routines.end())
        routines.extract(found).mapped().Stop();
}

Task TaskUtils::Until(std::function<bool()> predicate) {
    // The predicate is a parameter by value, so it lasts in this task for as long as the wait
    // does.
    co_await engine::Until(predicate);
}

}  // namespace game
