#pragma once

#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// Runs actions later: at the end of the frame, some frames on, after a delay, or again and again.
/// Times are game seconds. The scheduler outlives the scene and does not look at who asked, so an
/// action holds a `Ref` to whatever it touches, or is cancelled by its key.
class ActionScheduler final : public LazySingleton<ActionScheduler> {
public:
    using Action = std::function<void()>;

    void LoadAction(Task routine);
    /// After this frame has been drawn.
    void LoadEndFrameAction(Action action);
    void LoadNextFrameAction(Action action) { LoadNextFrameAction(1, std::move(action)); }
    /// At once for 0 frames or fewer.
    void LoadNextFrameAction(int frames, Action action);

    void LoadDelayedAction(Action action, float time);
    /// Replaces the pending delayed action of that key.
    void LoadDelayedAction(std::string_view name, Action action, float time);
    void CancelAction(std::string_view name);

    /// Runs the action within the call and then at every interval, in place of the repeating action
    /// of that key. Delayed and repeating actions have separate keys.
    void LoadRepeatingAction(std::string_view name, Action action, float timeInterval);
    void CancelRepeatingAction(std::string_view name);

    // An object's key is its name, so namesakes share one.
    void LoadDelayedAction(const SceneObject& object, Action action, float time) {
        LoadDelayedAction(object.Name(), std::move(action), time);
    }
    void CancelAction(const SceneObject& object) { CancelAction(object.Name()); }
    void LoadRepeatingAction(const SceneObject& object, Action action, float timeInterval) {
        LoadRepeatingAction(object.Name(), std::move(action), timeInterval);
    }
    void CancelRepeatingAction(const SceneObject& object) { CancelRepeatingAction(object.Name()); }

private:
    using Routines = std::map<std::string, TaskHandle, std::less<>>;

    void OnCreate() override;
    void OnDisable() override;

    void Replace(Routines& routines, std::string_view name, Task routine);
    static void Cancel(Routines& routines, std::string_view name);

    Routines runningDelayedActions;
    Routines runningRepeatingActions;
};

/// Waiting for a condition as a task, which can be kept, started or handed on.
struct TaskUtils {
    /// Ends at once when the condition holds already. Pass a lambda that owns something by name.
    static Task Until(std::function<bool()> predicate);
};

}  // namespace game
