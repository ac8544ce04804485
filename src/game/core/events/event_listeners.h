/*
 * Bridges the event bus to designer events, one listener class per payload type. Enabling
 * subscribes `Relay` under the chosen event name, each matching event is invoked on the designer
 * event with its value, and disabling unsubscribes.
 */
#pragma once

#include "game/core/events/event_manager.h"

namespace game {

/// While enabled, passes a typed bus event on to a designer event.
template <class T>
class EventListenerBase : public Component {
public:
    static void Describe(Type<EventListenerBase>& type) {
        type.Field("customEventToListenTo", &EventListenerBase::customEventToListenTo);
        type.Field("onEventHandle", &EventListenerBase::onEventHandle);
    }

    // Must stay the same while the component is enabled, because `OnDisable` unsubscribes under
    // the name held at that moment.
    std::string customEventToListenTo = "OnChangeCharacterLegsLevel";
    DesignerEvent<T> onEventHandle;

private:
    void OnEnable() override {
        EventManager::Instance()->RegisterForEvent<T>(customEventToListenTo,
                                                      {this, &EventListenerBase::Relay});
    }
    void OnDisable() override {
        EventManager::UnRegisterForEvent<T>(customEventToListenTo, {this, &EventListenerBase::Relay});
    }

    void Relay(const T& value) { onEventHandle.Invoke(value); }
};

// These add no members: each fixes the payload type and inherits `Describe` and the subscription
// from the base.
class FloatEventListener final : public EventListenerBase<float> {};
class IntEventListener final : public EventListenerBase<int> {};
class StringEventListener final : public EventListenerBase<std::string> {};

}  // namespace game
