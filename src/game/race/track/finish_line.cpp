/*
 * Queues racers as they hit the finish box and deals with them in the next update. Hit replaces
 * the base version without calling it, so no speed multiplier or duration from content is applied
 * here.
 */
#include "game/race/track/finish_line.h"

#include "game/core/events/event_manager.h"
#include "game/race/race_events.h"
#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/steering/character_draggin.h"

namespace game {

Vec3 FinishLine::Position() const {
    return GetTransform().Position() + GetTransform().Forward() * (_boxCollider->Size().z / 2);
}

void FinishLine::SetFinishLine() {
    EventManager::Instance()->RaiseEvent<Ref<IFinishLinePosition>>(events::SetFinishLine, this);
}

void FinishLine::Hit(CharacterSpeedMultiplier& character) {
    // _finishers is never emptied here, so a racer that touches the box again is not queued twice.
    if (std::ranges::count(_finishers, Ref(character)) > 0) return;
    _finishers.emplace_back(character);
    _characters.emplace_back(character);
}

void FinishLine::OnUpdate() {
    bool playerFinished = false;
    while (!_characters.empty()) {
        const Ref<CharacterSpeedMultiplier> character = _characters.back();
        _characters.pop_back();
        // The racer may have been destroyed between the hit and this update.
        if (!character) continue;

        character->CrossFadeMultiplier(0, 1);
        if (character->IsPlayer()) {
            playerFinished = true;
            if (const auto steering = character->GetComponent<CharacterDraggin>())
                steering->SetEnabled(false);
            EventManager::Instance()->RaiseEvent(events::RaceEventEnded);
        }
        EventManager::Instance()->RaiseEvent<std::string>(events::CompetitorEndedRace,
                                                          character->GetObject().Name());
    }
    // Raised after the loop, when each queued racer has been reported.
    if (playerFinished) onHit.Invoke();
}

}  // namespace game
