/*
 * Links scripts to the event bus in both directions: one node raises an event by its ID, the other
 * listens for one by name. The listener is registered only from OnEnable to OnDisable, and on an
 * event it fires its trigger before it invokes its callback.
 */
#include "game/services/nodes/bus_nodes.h"

namespace game {

void InstructionRaiseEventManagerEvent::Describe(Type<InstructionRaiseEventManagerEvent>& type) {
    type.Alias("Raise");
    type.Title("Raise Custom Event");
    type.Category("Norvane/Events");
    type.Field("eventID", &InstructionRaiseEventManagerEvent::eventID).Main().Required();
}

Task InstructionRaiseEventManagerEvent::Run(ScriptArgs) {
    EventManager::Instance()->RaiseEvent(eventID);
    return {};
}

void EventEventReceive::Describe(Type<EventEventReceive>& type) {
    type.Alias("OnEvent");
    type.Category("Norvane/Events/Event receive");
    type.Field("eventName", &EventEventReceive::eventName).Main();
    type.Field("onReceivedEvent", &EventEventReceive::onReceivedEvent);
}

void EventEventReceive::OnEnable() {
    EventManager::Instance()->RegisterForEvent(eventName, {this, &EventEventReceive::Receive});
}

void EventEventReceive::OnDisable() {
    EventManager::UnRegisterForEvent(eventName, {this, &EventEventReceive::Receive});
}

void EventEventReceive::Receive() {
    // An earlier listener of the same raise may have disabled the trigger.
    if (!GetTrigger().IsActiveAndEnabled()) return;
    Fire();
    // Receive takes no argument, so the callback gets a plain event and nothing of what the raise
    // carried.
    onReceivedEvent.Invoke(EventManager::BaseEvent());
}

}  // namespace game
