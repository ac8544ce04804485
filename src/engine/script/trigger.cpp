/*
 * Runs a trigger's script when one of its events fires. OnCreate gives the events a pointer back
 * to their trigger, and Fire goes through it to Execute, which applies the overlap rule, tests the
 * conditions and starts the actions as a task tied to the trigger. The other life cycle calls are
 * passed on to the events in list order.
 */
#include "engine/script/trigger.h"

#include "engine/runtime/log.h"

namespace engine {
namespace {

constexpr int DeepestSelfTriggering = 16;

}  // namespace

void TriggerEvent::Fire(Value value, Ref<SceneObject> target) const {
    const Ref<SceneObject> self = _trigger->GetObject();
    // Without a target of its own, the event makes the script's object the target too.
    _trigger->Execute({self, target ? target : self, std::move(value)});
}

void Trigger::Describe(Type<Trigger>& type) {
    type.Field("on", &Trigger::events);
    type.Field("if", &Trigger::conditions);
    type.Field("do", &Trigger::actions).Main();
    type.Field("overlap", &Trigger::overlap);
    type.Method("Run", &Trigger::Run);
    type.Method("RunWithNumber", &Trigger::RunWithNumber);
    type.Method("Stop", &Trigger::Stop);
}

void Trigger::Execute(ScriptArgs args) {
    if (overlap == Overlap::Ignore && IsRunning()) return;
    // Whoever raised the event is not to blame for a broken script.
    Guarded(this, [&] {
        // Counts starts nested on the stack, as when a script's first step raises the signal that
        // its own trigger hears. With 16 starts under way, the seventeenth throws instead of
        // exhausting the stack. Under Ignore, the check above already returns at the second.
        if (_starting == DeepestSelfTriggering)
            throw std::runtime_error("the script keeps triggering itself");
        if (!conditions.AllHold(args)) return;
        // Comes after the conditions, so that an event which fails them leaves the earlier run
        // going.
        if (overlap == Overlap::Restart) Stop();
        Task run = actions.Run(std::move(args));
        ++_starting;
        _lastRun = std::move(run).Start(*this);
        --_starting;
    });
}

void Trigger::Run() {
    if (IsActiveAndEnabled()) Execute({GetObject(), GetObject()});
}

void Trigger::RunWithNumber(float number) {
    if (IsActiveAndEnabled()) Execute({GetObject(), GetObject(), number});
}

void Trigger::Stop() {
    StopTasks(*this);
}

bool Trigger::IsRunning() const {
    // _lastRun is assigned only once Start returns, so until then _starting alone shows that a run
    // has begun.
    return _starting > 0 || _lastRun.IsRunning();
}

void Trigger::OnCreate() {
    // All events get their trigger before any OnCreate runs, since GetTrigger and Fire dereference
    // it.
    for (const auto& event : events.list) event->_trigger = this;
    Tell(&TriggerEvent::OnCreate);
}

void Trigger::OnEnable() {
    Tell(&TriggerEvent::OnEnable);
}

void Trigger::OnStart() {
    Tell(&TriggerEvent::OnStart);
}

void Trigger::OnDisable() {
    Tell(&TriggerEvent::OnDisable);
}

void Trigger::OnDestroy() {
    Tell(&TriggerEvent::OnDestroy);
}

void Trigger::Tell(void (TriggerEvent::*step)()) {
    for (const auto& event : events.list) Guarded(this, [&] { (*event.*step)(); });
}

}  // namespace engine
