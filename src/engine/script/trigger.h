#pragma once

#include "engine/scene/component.h"
#include "engine/script/action_list.h"

namespace engine {

class Trigger;

/// What starts a trigger's script. It hears its trigger's life cycle, and calls `Fire` when its time has
/// come.
class TriggerEvent : public ScriptNode {
protected:
    /// From `OnCreate` on.
    Trigger& GetTrigger() const { return *_trigger; }
    /// Runs the script, whether or not the trigger is enabled.
    void Fire(Value value = {}, Ref<SceneObject> target = {}) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Trigger;

    Trigger* _trigger = nullptr;
};

/// A script on a scene object: on one of these events, if these conditions hold, do these instructions.
///
///     - Trigger: {on: {OnSignal: Won}, if: {Cooldown: 5}, do: [{Wait: 1}, {Activate: Confetti}]}
///
/// A run that has begun goes on when the trigger is disabled, and ends when it is destroyed.
class Trigger final : public Component {
public:
    /// What an event does while the script is still running.
    enum class Overlap { Ignore, Restart, Parallel };

    struct Events {
        void ReadContent(const Node& node, Loader& loader) { list = ReadNodes<TriggerEvent>(node, loader); }
        void CopyContent(const Events& original, const Cloner& cloner) { cloner.Copy(list, original.list); }

        std::vector<std::unique_ptr<TriggerEvent>> list;
    };

    static void Describe(Type<Trigger>& type);

    void Execute(ScriptArgs args);
    /// For designer events. Unless the trigger is active and enabled, these do nothing.
    void Run();
    void RunWithNumber(float number);

    void Stop();
    bool IsRunning() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Tell(void (TriggerEvent::*step)());

    Events events;
    ConditionList conditions;
    ActionList actions;
    Overlap overlap = Overlap::Ignore;

    TaskHandle _lastRun;
    /// How many runs are on the stack, not yet at their first wait.
    int _starting = 0;
};

}  // namespace engine
