/*
 * Adds one to a running total at each event that `NPCSpawner` raises a frame after it has made the
 * player; nothing here resets the total.
 */
#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/events/event_manager.h"
#include "game/race/race_events.h"

namespace game {

/// Counts how often a race has spawned its player. It leaves its label alone.
class PlayerPositionUI final : public Component {
public:
    static void Describe(Type<PlayerPositionUI>& type) {
        type.Field("playerPositionText", &PlayerPositionUI::playerPositionText);
    }

    int Total() const { return _total; }

private:
    void OnCreate() override {
        EventManager::Instance()->RegisterForEvent(events::OnRacePlayerSpawned,
                                                   {this, &PlayerPositionUI::Count});
    }
    // Names the same event and handler as `OnCreate`, so that no call reaches a destroyed
    // component. Change the two together.
    void OnDestroy() override {
        EventManager::UnRegisterForEvent(events::OnRacePlayerSpawned, {this, &PlayerPositionUI::Count});
    }

    void Count() { ++_total; }

    Ref<RichText> playerPositionText;

    int _total = 0;
};

}  // namespace game
