/*
 * Relays the obstacle and boost events of a race to designer events, through one template that
 * takes the event's name as its argument.
 */
#pragma once

#include "game/core/events/event_manager.h"
#include "game/race/race_events.h"

namespace game {

/// Passes something that the player ran into on to a designer event, for effects.
template <const std::string_view& Event>
class PlayerHitListener : public Component {
public:
    static void Describe(Type<PlayerHitListener>& type) { type.Field("onHit", &PlayerHitListener::onHit); }

    DesignerEvent<> onHit;

private:
    void OnStart() override {
        // The same object and method are given again in OnDestroy, so change both together.
        EventManager::Instance()->RegisterForEvent(Event, {this, &PlayerHitListener::Relay});
    }
    void OnDestroy() override { EventManager::UnRegisterForEvent(Event, {this, &PlayerHitListener::Relay}); }

    // Takes no argument, so the Transform that comes with an obstacle hit is not passed on.
    void Relay() const { onHit.Invoke(); }
};

class HitColissionListener final : public PlayerHitListener<events::OnObstacleHit> {};
class BoostColissionListener final : public PlayerHitListener<events::OnBoostHit> {};

}  // namespace game
