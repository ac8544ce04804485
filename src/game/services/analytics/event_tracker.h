#pragma once

#include "engine/kit/analytics_parameters.h"
#include "game/core/events/event_manager.h"
#include "game/race/data/race_data_so.h"

namespace game {

/// Answers events of the bus with the publisher's analytics and game-progression events. Their names and
/// keys, misspelt ones included, are what the publisher's reports are built on.
class EventTracker final : public Component {
public:
    static void Describe(Type<EventTracker>& type);

    /// For an event whose argument is a `std::pair<std::string, int>`: a name and a count.
    static void OnVariantAdded(const EventManager::BaseEvent& event);
    /// Only ever replaces a value.
    static void AddKey(AnalyticsParameters& table, std::string_view key, AnalyticsValue value,
                       bool overrideValue);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Calls `visit(event, handler)` for all that the tracker listens to.
    void ForEachListener(const auto& visit);

    void StartMission();
    void CompleteMission() const;

    std::string onMissionStarted;
    std::string onMissionCompleted = "OnMissionCompleted";
    std::string onMissionFailed;

    bool _missionStarted = false;
};

}  // namespace game
