// The script nodes that join scenes to the event bus.
#pragma once

#include "engine/script/script.h"
#include "game/core/events/event_manager.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// Raises an untyped bus event: `Raise: StartGamePlay`.
class InstructionRaiseEventManagerEvent final : public Instruction {
public:
    static void Describe(Type<InstructionRaiseEventManagerEvent>& type);

    std::string Title() const override { return "Dispatch Analytics Event " + eventID; }
    Task Run(ScriptArgs) override;

private:
    std::string eventID;
};

/// Starts a script on a bus event, typed or not: `on: {OnEvent: OnRaceStarted}`.
class EventEventReceive final : public TriggerEvent {
public:
    static void Describe(Type<EventEventReceive>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Receive();

    std::string eventName = "my-event";
    EventManager::BaseEventCallback onReceivedEvent;
};

/// The names of the events that scenes use, as a reference for designers.
class EventsDatabase final : public SingletonDataAsset<EventsDatabase> {
public:
    static void Describe(Type<EventsDatabase>& type) {
        type.Field("eventNames", &EventsDatabase::eventNames);
    }

    std::vector<std::string> eventNames;
};

}  // namespace game
