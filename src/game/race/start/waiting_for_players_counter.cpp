/*
 * Shows how many racers have joined, as a count and a centred row of icons. The event with the
 * number of bots opens the room and shows the player's icon, and each bot added after that raises
 * the count and adds another. When the count reaches the total, a coroutine waits, fades the room
 * and returns the icons to the pool for the next time.
 */
#include "game/race/start/waiting_for_players_counter.h"

#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/race/race_events.h"

namespace game {
namespace {

constexpr float IconGlideTime = 0.2f;
constexpr float LingerTime = 1;
constexpr float FadeTime = 0.5f;

}  // namespace

void WaitingForPlayersCounter::Describe(Type<WaitingForPlayersCounter>& type) {
    type.Field("playerIcon", &WaitingForPlayersCounter::playerIcon).Required();
    type.Field("counter", &WaitingForPlayersCounter::counter).Required();
    type.Field("text", &WaitingForPlayersCounter::text);
    type.Field("countDownTime", &WaitingForPlayersCounter::countDownTime);
    type.Field("canvasGroup", &WaitingForPlayersCounter::canvasGroup).Required();
}

void WaitingForPlayersCounter::OnCreate() {
    // The room is hidden by alpha alone, so the component goes on hearing the bus.
    canvasGroup->SetAlpha(0);
    playerIcon->GetObject().SetActive(false);
    // The icon that the copies are made from is itself the first spare one.
    _playerIcons.push_back(playerIcon);

    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent(events::OnRaceNPCAdded, {this, &WaitingForPlayersCounter::OnNPCSpawned});
    bus->RegisterForEvent<int>(events::TotalCompetitorsForRace,
                               {this, &WaitingForPlayersCounter::SetTotalPlayers});
}

void WaitingForPlayersCounter::OnDestroy() {
    EventManager::UnRegisterForEvent(events::OnRaceNPCAdded, {this, &WaitingForPlayersCounter::OnNPCSpawned});
    EventManager::UnRegisterForEvent<int>(events::TotalCompetitorsForRace,
                                          {this, &WaitingForPlayersCounter::SetTotalPlayers});
}

void WaitingForPlayersCounter::SetTotalPlayers(int bots) {
    canvasGroup->SetAlpha(1);
    // The extra one is the player, whom _counter already includes by starting at 1. For 3 bots the
    // text is "1/4", the pool is filled up to 4 icons, and AddIcon takes one for the player.
    _totalPlayers = bots + 1;
    ShowCount();
    while (std::ssize(_playerIcons) < _totalPlayers)
        _playerIcons.push_back(Instantiate(playerIcon, playerIcon->GetTransform().Parent()));
    AddIcon();
}

void WaitingForPlayersCounter::OnNPCSpawned() {
    ++_counter;
    ShowCount();
    AddIcon();
    if (_counter == _totalPlayers) FadeAway().Start();
}

void WaitingForPlayersCounter::ShowCount() const {
    counter->SetText(std::to_string(_counter) + "/" + std::to_string(_totalPlayers));
}

void WaitingForPlayersCounter::AddIcon() {
    // With no spare icon left a racer is still counted, but gets no picture.
    if (_playerIcons.empty()) return;
    _images.push_back(_playerIcons.front());
    _playerIcons.pop_front();
    _images.back()->GetObject().SetActive(true);

    // They are all copies of one icon.
    const float width = playerIcon->GetComponent<RectTransform>()->Size().x;
    // The row is centred on 0: three icons 100 wide stand at -100, 0 and 100. A new icon shifts
    // all the places, so every icon glides again, not just the last.
    float x = -width * static_cast<float>(_images.size() - 1) / 2;
    for (const Ref<Image> icon : _images) {
        RectTransform& rect = *icon->GetComponent<RectTransform>();
        tween::AnchoredMove(rect, {x, rect.AnchoredPosition().y}, IconGlideTime);
        x += width;
    }
}

Task WaitingForPlayersCounter::FadeAway() {
    co_await Seconds(LingerTime);
    counter->SetText("");
    // Back to the player alone, ready for the next SetTotalPlayers.
    _counter = 1;
    tween::Fade(*canvasGroup, 0, FadeTime);
    // The icons go at once, while the rest of the room is still fading. Those returned here are
    // reused, so the next race copies only what it lacks.
    for (const Ref<Image> icon : std::exchange(_images, {})) {
        icon->GetObject().SetActive(false);
        _playerIcons.push_back(icon);
    }
}

}  // namespace game
