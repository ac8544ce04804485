// The general events that start a script.
#include "engine/canvas/controls/button.h"
#include "engine/script/nodes/naming.h"
#include "engine/script/script.h"
#include "engine/script/script_types.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

class EventOnStart final : public TriggerEvent {
public:
    static void Describe(Type<EventOnStart>& type) {
        Name(type, "OnStart", "On Start", "Life Cycle/On Start");
    }

private:
    void OnStart() override { Fire(); }
};

class EventOnEnable final : public TriggerEvent {
public:
    static void Describe(Type<EventOnEnable>& type) {
        Name(type, "OnEnable", "On Enable", "Life Cycle/On Enable");
    }

private:
    void OnEnable() override { Fire(); }
};

/// Also when the scene is left; the script then ends at its first wait.
class EventOnDisable final : public TriggerEvent {
public:
    static void Describe(Type<EventOnDisable>& type) {
        Name(type, "OnDisable", "On Disable", "Life Cycle/On Disable");
    }

private:
    void OnDisable() override { Fire(); }
};

class EventOnSignal final : public TriggerEvent {
public:
    static void Describe(Type<EventOnSignal>& type) {
        Name(type, "OnSignal", "On Signal", "Signals/On Signal");
        type.Field("signal", &EventOnSignal::signal).Main().Required();
    }

private:
    void OnCreate() override { signal.AddListener({this, &EventOnSignal::Hear}); }
    void Hear(Ref<SceneObject> invoker) {
        if (GetTrigger().IsActiveAndEnabled()) Fire({}, invoker);
    }

    Signal signal;
};

/// A tap on a button, or without one named on the button of the trigger's own object.
class EventOnClick final : public TriggerEvent {
public:
    static void Describe(Type<EventOnClick>& type) {
        Name(type, "OnClick", "On Click", "Canvas/On Click");
        type.Field("button", &EventOnClick::button).Main();
    }

private:
    void OnCreate() override {
        if (!button) button = GetTrigger().GetComponent<Button>();
        button->onClick.AddListener({this, &EventOnClick::Hear});
    }
    void Hear() {
        if (GetTrigger().IsActiveAndEnabled()) Fire({}, button->GetObject());
    }

    Ref<Button> button;
};

/// Any button or toggle, before it acts.
class EventOnAnyClick final : public TriggerEvent {
public:
    static void Describe(Type<EventOnAnyClick>& type) {
        Name(type, "OnAnyClick", "On Any Click", "Canvas/On Any Click");
    }

private:
    void OnEnable() override { Control::AnyClicked().Add({this, &EventOnAnyClick::Hear}); }
    void OnDisable() override { Control::AnyClicked().Remove({this, &EventOnAnyClick::Hear}); }
    void Hear(Ref<Control> control) { Fire({}, control->GetObject()); }
};

/// Every so many seconds of game time while the trigger is enabled, and at most once a frame.
class EventOnInterval final : public TriggerEvent {
public:
    static void Describe(Type<EventOnInterval>& type) {
        Name(type, "OnInterval", "On Interval", "Time/On Interval");
        type.Field("seconds", &EventOnInterval::seconds).Main().Required();
    }

private:
    void OnEnable() override { _ticking = Tick().Start(); }
    void OnDisable() override { _ticking.Stop(); }

    Task Tick() {
        while (true) {
            co_await Seconds(seconds);
            Fire();
        }
    }

    float seconds = 1;
    TaskHandle _ticking;
};

}  // namespace

void RegisterTriggerEvents(TypeRegistry& types) {
    types.Add<EventOnStart, EventOnEnable, EventOnDisable, EventOnSignal, EventOnClick, EventOnAnyClick,
              EventOnInterval>();
}

}  // namespace engine
