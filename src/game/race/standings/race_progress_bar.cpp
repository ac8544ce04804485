/*
 * Moves one slider for each racer along the track. The event bus brings in the finish line and the
 * racers; each racer is paired with a slider, and the frame update turns its z into a share of the
 * way to the finish. Bots' sliders come from a pool that grows only when it is empty, and sliders
 * go back to it when their racer is gone or when the leaderboard event clears the bar.
 */
#include "game/race/standings/race_progress_bar.h"

#include "game/core/events/event_manager.h"
#include "game/race/race_events.h"
#include "game/running/runner/character.h"

namespace game {

void RaceProgressBar::Describe(Type<RaceProgressBar>& type) {
    type.Field("progressSliderPlayer", &RaceProgressBar::progressSliderPlayer).Required();
    type.Field("progressSliderNPC", &RaceProgressBar::progressSliderNPC).Required();
}

void RaceProgressBar::OnCreate() {
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<Ref<IFinishLinePosition>>(events::SetFinishLine,
                                                    {this, &RaceProgressBar::SetFinishLine});
    bus->RegisterForEvent<Ref<Character>>(events::OnRacePlayerAdded, {this, &RaceProgressBar::AddPlayer});
    bus->RegisterForEvent<Ref<Character>>(events::OnRaceNPCAdded, {this, &RaceProgressBar::AddNPC});
    bus->RegisterForEvent(events::RaceLeaderboardInfo, {this, &RaceProgressBar::Clear});
}

void RaceProgressBar::OnDestroy() {
    // Each call names the same event, payload type and method as its counterpart in OnCreate, so a
    // registration added there needs its pair here.
    EventManager::UnRegisterForEvent<Ref<IFinishLinePosition>>(events::SetFinishLine,
                                                               {this, &RaceProgressBar::SetFinishLine});
    EventManager::UnRegisterForEvent<Ref<Character>>(events::OnRacePlayerAdded,
                                                     {this, &RaceProgressBar::AddPlayer});
    EventManager::UnRegisterForEvent<Ref<Character>>(events::OnRaceNPCAdded,
                                                     {this, &RaceProgressBar::AddNPC});
    EventManager::UnRegisterForEvent(events::RaceLeaderboardInfo, {this, &RaceProgressBar::Clear});
}

void RaceProgressBar::AddNPC(Ref<Character> character) {
    // A copy is made only when no spare is left, and it goes straight into the pool, so that the
    // lines below can take the front one in either case.
    if (_sliders.empty())
        _sliders.push_back(Instantiate(progressSliderNPC, progressSliderNPC->GetTransform().Parent()));
    _sliders.front()->GetObject().SetSiblingIndex(2);
    Add(character, _sliders.front());
    _sliders.pop_front();
}

void RaceProgressBar::Add(Ref<Character> character, Ref<Slider> slider) {
    slider->GetObject().SetActive(true);
    _characterProgressList.push_back({character, slider});
}

void RaceProgressBar::OnUpdate() {
    // This comes before the loop below, which dereferences every character that is left in the
    // list.
    std::erase_if(_characterProgressList, [this](const CharacterProgress& entry) {
        if (!entry.Character) _sliders.push_back(entry.Slider);
        return !entry.Character;
    });
    // Until the finish line is announced there is no length to measure against, and the sliders
    // keep their values.
    if (!_finishLinePosition) return;

    const float finish = _finishLinePosition->Position().z;
    // With the finish at z = 200, a racer at z = 50 gets 0.25.
    for (const CharacterProgress& entry : _characterProgressList)
        entry.Slider->SetValue(InverseLerp(0, finish, entry.Character->GetTransform().Position().z));
}

void RaceProgressBar::Clear() {
    // The list is emptied as the loop takes it over, so later updates no longer move these
    // sliders.
    for (const CharacterProgress& entry : std::exchange(_characterProgressList, {})) {
        entry.Slider->GetObject().SetActive(false);
        _sliders.push_back(entry.Slider);
    }
}

}  // namespace game
