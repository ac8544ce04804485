/*
 * Runs the ranking during a run: each frame it sorts the entries, tops up the rivals ahead, takes
 * back joggers left behind and spawns new ones by distance. `_competitors` is ordered best first,
 * and the player's Position is the anchor from which Renumber derives the other places. Rivals
 * without a runner wait in `_competitorsWithoutInstance`, nearest to the player first. Those
 * handed back later go through `_recycledCompetitors` to become new rivals at the front. The place
 * is stored at each renumbering.
 */
#include "game/meta/ranking/leaderboard.h"

#include <set>

#include "game/core/events/event_manager.h"
#include "game/economy/board/board_events.h"
#include "game/meta/ranking/leaderboard_ui.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/joggers/competitor_spawner.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/screens/window_main_gameplay.h"
#include "game/ui/windows/window_manager.h"

namespace game {

namespace {

constexpr float SecondsBetweenHandBacks = 0.05f;
// Where new rows slide in from.
constexpr float AboveTheList = 50;
constexpr float BelowTheList = -500;

/// The places of this run that were stored behind every rival, and have been reported.
RunLocal<std::set<std::string, std::less<>>> distrustedPlaces;

float TrackPosition(const Competitor& entry) {
    return entry.Instance->GetTransform().Position().z;
}

void SlideInFrom(const Competitor& entry, float y) {
    Transform& row = entry.UI->GetTransform();
    row.SetLocalPosition({row.LocalPosition().x, y, row.LocalPosition().z});
}

// The reference comes first, since UpdateInfo writes to the label of the new runner.
void Bind(Competitor& entry, Ref<JogCompetitor> jogger) {
    entry.SetReference(jogger);
    entry.UpdateInfo();
    jogger->UpdateSpeed();
}

// The jogger is queued before SetReference clears the pointer to it. The entry itself stays listed
// and is from then on ordered by its Position.
void HandBack(Competitor& entry) {
    CompetitorsMgr::Instance()->EnqueueForRecycle(entry.JogCompetitor);
    entry.SetReference({});
    entry.CanBeRecycled = true;
}

const CheckPointReachInfo& Record() {
    const auto& record = CheckPointsController::CheckPointReachInfo();
    if (!record) throw std::logic_error("the ranking needs a run record");
    return *record;
}

}  // namespace

void Leaderboard::Describe(Type<Leaderboard>& type) {
    type.Field("leaderboardSize", &Leaderboard::leaderboardSize);
    type.Field("dequeBehindDistance", &Leaderboard::dequeBehindDistance);
    type.Field("dequeFrontDistance", &Leaderboard::dequeFrontDistance);
    type.Field("nameProvider", &Leaderboard::nameProvider).Required();
    type.Field("competitorSpawner", &Leaderboard::competitorSpawner).Required();
    type.Field("onPlayerPassCompetitor", &Leaderboard::onPlayerPassCompetitor);
    type.Method("SavePosition", &Leaderboard::SavePosition);
    type.Method("ResetSaveData", &Leaderboard::ResetSaveData);
    type.Method("UpdateQty", &Leaderboard::UpdateQty);
}

std::string Leaderboard::PlayerPositionKey() {
    return "PlayerPosition" + CurrentSport().RaceLocations->ID();
}

int Leaderboard::StoredPosition(std::string_view key) {
    const int rivals = CurrentSport().RaceLocations->CurrentLocation().CompetitorsQty;
    const int place = Stored().GetInt(key, rivals);
    // No play takes the player behind the last rival. Such a place would have rivals made without end,
    // so it reads as absent until the next re-numbering stores a true one.
    if (place > rivals) {
        // The insertion succeeds only the first time for a key, so the warning is not repeated at
        // every read.
        if (distrustedPlaces->emplace(key).second) {
            Log::Warning(fmt::format(
                "The stored place {} is behind the location's {} rivals, and reads as absent", key, rivals));
        }
        return std::max(rivals, 1);
    }
    // At least 1 in all cases, which lets UpdateSpawnDistance divide by the place.
    return std::max(place, 1);
}

void Leaderboard::SavePosition() const {
    if (!PlayerCompetitor) return;
    Stored().SetInt(_playerPositionKey, std::max(PlayerCompetitor->Position, 1));
    Stored().Flush();
}

void Leaderboard::ResetSaveData() {
    // Without the player's entry SavePosition does nothing, so a later save can't bring the
    // deleted key back. OnUpdate stops for the same reason.
    PlayerCompetitor.reset();
    Stored().DeleteKey(_playerPositionKey);
}

void Leaderboard::UpdateQty() {
    const int place = StoredPosition(_playerPositionKey);
    _competitorsQty = place == 1 ? 0 : place;
}

void Leaderboard::OnCreate() {
    _leaderboardUI = WindowManager::GetWindow<WindowMainGameplay>()->LeaderboardUI;
    // Has to be set before UpdateQty, which reads the stored place by this key.
    _playerPositionKey = PlayerPositionKey();
    UpdateQty();
    DataManager::Instance()->Add(this);
    EventManager::Instance()->RegisterForEvent<Ref<SceneObject>>(events::PlayerObjectChanged,
                                                                 {this, &Leaderboard::OnPlayerChanged});
    EventManager::Instance()->RegisterForEvent(events::OnFinalCheckPointReach,
                                               {this, &Leaderboard::OnFinalCheckpoint});
    EventManager::Instance()->RegisterForEvent(events::OnCompleteBestowReward,
                                               {this, &Leaderboard::ResetSaveData});
    EventManager::Instance()->RegisterForEvent(LocalizationManager::Events::OnLocalizationChangedEvent,
                                               {this, &Leaderboard::OnLanguageChanged});
}

void Leaderboard::OnStart() {
    nameProvider->ShuffleNames();
    const int place = StoredPosition(_playerPositionKey);
    // With a size of 6 and place 20, this adds 19, 18, 17, 16 and 15, each in front of the last.
    // The list then reads 15 to 19 with the player behind them, while the queue starts with 19,
    // the first to get a jogger. At place 3 only 2 and 1 are added.
    for (int ahead = 1; ahead < std::min(leaderboardSize, place); ++ahead)
        _competitorsWithoutInstance.push_back(AddRivalAhead(place - ahead));

    PlayerCompetitor =
        std::make_shared<Competitor>(Character::Instance()->GetObject(), place, *_leaderboardUI, true);
    _playerIndex = static_cast<int>(_competitors.size());
    _competitors.push_back(PlayerCompetitor);

    // Holds the first jogger back by the initial `_spawnDistance` on top of the regular interval,
    // which is worked out only below. With an interval of 0.1 the first comes after 0.11 miles.
    _lastTotalDistance = Record().TotalDistance + _spawnDistance;
    _leaderboardUI->UpdatePositions();
    UpdateSpawnDistance();
}

void Leaderboard::OnUpdate() {
    if (!PlayerCompetitor || _finishedRace) return;
    Sort();
    // At most one rival was listed ahead of the player at the last renumbering, and the front is
    // not yet first place, so another is added. Renumber must follow, because the insertion shifts
    // the player's index.
    if (_playerIndex <= 1 && _competitors.front()->Position > 1) {
        _competitorsWithoutInstance.push_back(AddRivalAhead(_competitors.front()->Position - 1));
        Renumber();
    }
    RecycleOne();
    if (PlayerCompetitor->Position > 1 && Record().TotalDistance - _lastTotalDistance >= _spawnDistance) {
        SpawnRival();
        _lastTotalDistance = Record().TotalDistance;
    }
    if (_positionsChanged) {
        UpdateSpawnDistance();
        Renumber();
    }
}

// Mirrors OnCreate: whatever is registered there has to be taken back here.
void Leaderboard::OnDestroy() {
    EventManager::UnRegisterForEvent(events::OnFinalCheckPointReach, {this, &Leaderboard::OnFinalCheckpoint});
    EventManager::UnRegisterForEvent(events::OnCompleteBestowReward, {this, &Leaderboard::ResetSaveData});
    EventManager::UnRegisterForEvent(LocalizationManager::Events::OnLocalizationChangedEvent,
                                     {this, &Leaderboard::OnLanguageChanged});
    EventManager::UnRegisterForEvent<Ref<SceneObject>>(events::PlayerObjectChanged,
                                                       {this, &Leaderboard::OnPlayerChanged});
    DataManager::Remove(this);
}

void Leaderboard::OnLanguageChanged() const {
    if (!PlayerCompetitor) return;
    PlayerCompetitor->Name = Localized(Competitor::PlayerName);
    // Every label over a runner writes its place in the language.
    for (const Entry& entry : _competitors) entry->UpdateInfo();
}

// Swaps only the runner and its label; the entry keeps its row, name and place.
void Leaderboard::OnPlayerChanged(Ref<SceneObject> player) const {
    if (!PlayerCompetitor) return;
    PlayerCompetitor->Instance = player;
    PlayerCompetitor->WorldUI = player->GetComponent<CompetitorUI>();
}

// By insertion: the comparison changes places as it goes, which no library sort could bear.
void Leaderboard::Sort() {
    _positionsChanged = false;
    for (std::size_t i = 1; i < _competitors.size(); ++i) {
        for (std::size_t j = i; j > 0 && Overtakes(*_competitors[j], *_competitors[j - 1]); --j)
            std::swap(_competitors[j], _competitors[j - 1]);
    }
}

// Without two runners the places decide. With two, the one further along the track goes first, and
// a tie changes nothing. If its place is already the better one, only the list order catches up.
// Otherwise it is a real overtake: a player at 20 who passes 19 becomes 19, and Renumber then
// makes that rival 20. Passing two rivals in one frame counts and raises the event twice.
bool Leaderboard::Overtakes(Competitor& behind, Competitor& ahead) {
    if (!behind.HasInstance() || !ahead.HasInstance()) return behind.Position < ahead.Position;
    if (TrackPosition(behind) <= TrackPosition(ahead)) return false;
    if (behind.Position <= ahead.Position) return true;

    _positionsChanged = true;
    if (ahead.IsPlayer) ++ahead.Position;
    if (behind.IsPlayer) {
        behind.Position = std::max(behind.Position - 1, 1);
        onPlayerPassCompetitor.Invoke();
    }
    return true;
}

// Needs a player's entry, which callers check. With the player at place 19 and index 4, index 0
// becomes 15 and index 5 becomes 20. The sum is made in 64 bits and saturated so that it can't
// overflow.
void Leaderboard::Renumber() {
    _playerIndex = static_cast<int>(std::ranges::find(_competitors, PlayerCompetitor) - _competitors.begin());
    for (int i = 0; i < std::ssize(_competitors); ++i) {
        Competitor& entry = *_competitors[i];
        entry.UI->GetObject().SetSiblingIndex(i + 1);
        entry.Position = std::max(Saturate(std::int64_t{PlayerCompetitor->Position} + i - _playerIndex), 1);
        entry.UpdateInfo();
    }
    SavePosition();
}

// Reuses a handed-back entry, and so its row, before making a new one. The returned reference
// points into `_competitors` and holds only until the list next changes, so callers copy it at
// once.
const Leaderboard::Entry& Leaderboard::AddRivalAhead(int place) {
    Entry rival;
    if (_recycledCompetitors.empty()) {
        rival = std::make_shared<Competitor>(std::string(), false, place, *_leaderboardUI);
    } else {
        rival = _recycledCompetitors.front();
        _recycledCompetitors.pop_front();
        // A recycled entry is still listed behind, and without this it would appear twice.
        std::erase(_competitors, rival);
    }
    rival->Name = nameProvider->GetName(place);
    rival->Position = place;
    rival->UpdateInfo();
    rival->UI->GetObject().SetSiblingIndex(1);
    SlideInFrom(*rival, AboveTheList);
    return *_competitors.insert(_competitors.begin(), rival);
}

void Leaderboard::UpdateSpawnDistance() {
    const int place = StoredPosition(_playerPositionKey);
    // Spreads the remaining way over the places still to gain: 2 miles at place 20 give a jogger
    // every 0.1 miles. At place 1 OnUpdate spawns nobody, so 0 is never used as an interval.
    _spawnDistance = place == 1 ? 0 : Record().TotalRemainingDistance() / static_cast<float>(place);
}

void Leaderboard::SpawnRival() {
    const auto found = std::ranges::find_if(_competitors, &Competitor::HasInstance);
    if (found == _competitors.end() || (*found)->Position <= 1) return;
    // A copy, because AddRivalAhead may insert into the list and invalidate `found`.
    const Entry leader = *found;
    if (_competitorsWithoutInstance.empty())
        _competitorsWithoutInstance.push_back(AddRivalAhead(leader->Position - 1));

    Bind(*_competitorsWithoutInstance.front(), competitorSpawner->SpawnActorFront(leader->Instance));
    _competitorsWithoutInstance.pop_front();
}

// Gives back at most one jogger per call, searching from the last entry. An entry given back in an
// earlier call is queued for reuse once the list exceeds `leaderboardSize`; until then the
// short-circuit leaves its flag set, and the exchange ensures that it is queued once.
void Leaderboard::RecycleOne() {
    if (Time::Now() - _lastRecycledTime < SecondsBetweenHandBacks) return;
    for (auto i = std::ssize(_competitors) - 1; i >= 0; --i) {
        const Entry& entry = _competitors[i];
        if (std::ssize(_competitors) > leaderboardSize && std::exchange(entry->CanBeRecycled, false))
            _recycledCompetitors.push_back(entry);
        if (entry->IsPlayer || !entry->HasInstance() || GapTo(*entry) < dequeBehindDistance) continue;
        HandBack(*entry);
        _lastRecycledTime = Time::Now();
        return;
    }
}

void Leaderboard::OnFinalCheckpoint() {
    _finishedRace = true;
    // Backwards, so that erasing an entry doesn't shift those still to be visited. Only the
    // player's remains.
    for (auto i = std::ssize(_competitors) - 1; i >= 0; --i) {
        Competitor& entry = *_competitors[i];
        if (entry.IsPlayer) continue;
        if (entry.HasInstance()) {
            entry.Instance->SetActive(false);
            HandBack(entry);
        }
        _competitors.erase(_competitors.begin() + i);
    }
}

// `comp` is taken by value, which keeps the entry alive across the wait.
Task Leaderboard::RecycledCompetitorInFront(Entry comp) {
    comp->UI->GetObject().SetActive(false);
    std::erase(_competitors, comp);
    if (comp->HasInstance()) HandBack(*comp);

    co_await Until([this] {
        const Competitor& last = *_competitors.back();
        // The newcomer starts behind the last runner, so the wait lasts until that spot is within
        // the recycling distance. With 15 and a BehindDistance of 5, the last runner must be less
        // than 10 behind the player.
        return last.HasInstance() && GapTo(last) + competitorSpawner->BehindDistance() < dequeBehindDistance;
    });

    // Read again after the wait, during which the list may have changed.
    const Entry last = _competitors.back();
    const int place = last->Position + 1;
    const auto rival =
        std::make_shared<Competitor>(nameProvider->GetName(place), false, place, *_leaderboardUI);
    Bind(*rival, competitorSpawner->SpawnActorBehind(last->Instance));
    SlideInFrom(*rival, BelowTheList);
    _competitors.push_back(rival);
    if (PlayerCompetitor) Renumber();
}

// Positive when the rival is behind: a player at 100 and a rival at 80 give 20, enough to be
// recycled at the default 15. The rival must have a runner.
float Leaderboard::GapTo(const Competitor& rival) const {
    return Character::Instance()->GetTransform().Position().z - TrackPosition(rival);
}

}  // namespace game
