// Records that travel on the event bus between subsystems.
#pragma once

#include "game/core/events/event_manager.h"

namespace game {

/// An idle upgrade has reached a new level.
class IdleUpgradeEvent final : public EventManager::BaseEvent {
public:
    IdleUpgradeEvent(std::string identifier, std::string upgradeType, int level)
        : BaseEvent(std::move(identifier)), Level(level), UpgradeType(std::move(upgradeType)) {}

    int Level;
    std::string UpgradeType;  ///< The class name of the upgrade's kind.
};

/// A merge has made a leg.
struct LegMergeInfo {
    int level = 0;
    std::string missionName;  ///< The mission counter of that leg.
};

}  // namespace game
