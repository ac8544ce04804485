/*
 * Keeps the racers in a list sorted by place and settles the race at its end. The player enters
 * first in `OnStart`, bots join through `AddCharacter`, and each physics step moves racers up the
 * list by their z. A finish report freezes a racer's place, and the end of the race reads the
 * player's place to hand out cups, store the result and go on to the next track.
 */
#include "game/race/standings/race_leaderboard.h"

#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/ranking/competitor_ui.h"
#include "game/meta/ranking/flag_image_data.h"
#include "game/meta/ranking/leaderboard_ui.h"
#include "game/race/data/race_data_so.h"
#include "game/race/race_events.h"
#include "game/race/racers/character_speed_multiplier.h"
#include "game/race/windows/race_window.h"
#include "game/running/runner/character.h"
#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/screens/window_saga_map.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

/// On so many tracks at the beginning, nobody is told that they have lost.
constexpr int ForgivingTracks = 2;

bool IsRacing(const Competitor& competitor) {
    return competitor.HasInstance() && !competitor.FinishedRace;
}

// False for a tie, and false both ways when either has finished or lost its instance. Such a racer
// therefore keeps its index, and nobody is moved across it.
bool HasPassed(const Competitor& behind, const Competitor& ahead) {
    return IsRacing(behind) && IsRacing(ahead) &&
           behind.Instance->GetTransform().Position().z > ahead.Instance->GetTransform().Position().z;
}

}  // namespace

void RaceLeaderboard::Describe(Type<RaceLeaderboard>& type) {
    type.Field("onPlayerPassCompetitor", &RaceLeaderboard::onPlayerPassCompetitor);
    type.Method("AddCharacter", &RaceLeaderboard::AddCharacter);
}

void RaceLeaderboard::OnCreate() {
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<std::string>(events::CompetitorEndedRace,
                                       {this, &RaceLeaderboard::OnCompetitorFinished});
    bus->RegisterForEvent(events::RaceEventEnded, {this, &RaceLeaderboard::OnRaceEnded});
}

void RaceLeaderboard::OnDestroy() {
    EventManager::UnRegisterForEvent<std::string>(events::CompetitorEndedRace,
                                                  {this, &RaceLeaderboard::OnCompetitorFinished});
    EventManager::UnRegisterForEvent(events::RaceEventEnded, {this, &RaceLeaderboard::OnRaceEnded});
}

void RaceLeaderboard::OnStart() {
    _leaderboardUI = WindowManager::GetWindow<RaceWindow>()->LeaderboardUI;
    NameProvider::Instance()->ShuffleNames();

    const Ref<Character> player = Character::Instance();
    Enter(Competitor(player->GetObject(), 1, *_leaderboardUI, true));
    ActionScheduler::Instance()->LoadNextFrameAction([player] {
        if (player) EventManager::Instance()->RaiseEvent<Ref<Character>>(events::OnRacePlayerAdded, player);
    });
}

void RaceLeaderboard::AddCharacter(Ref<Character> character) {
    // The count before entering: with only the player in the list it is 1, so the first bot asks
    // for name 1 and starts at place 2. `OnPhysicsStep` corrects the place.
    const int entries = static_cast<int>(_competitors.size());
    Enter(Competitor(character->GetObject(), entries + 1, *_leaderboardUI, false,
                     NameProvider::Instance()->GetName(entries),
                     FlagImageData::Instance()->GetRandomFlagSprite()));
    EventManager::Instance()->RaiseEvent<Ref<Character>>(events::OnRaceNPCAdded, character);
}

void RaceLeaderboard::Enter(Competitor competitor) {
    competitor.WorldUI->MakeLookAtCamera();
    _competitors.push_back(std::move(competitor));
}

const Competitor& RaceLeaderboard::PlayerCompetitor() const {
    // Without a player the search ends at `size()`, and `at` throws instead of reading past the
    // end.
    return _competitors.at(std::ranges::find_if(_competitors, &Competitor::IsPlayer) - _competitors.begin());
}

void RaceLeaderboard::OnPhysicsStep() {
    // An insertion sort: each swap is one overtake, and those who have finished are in no order of z.
    bool positionsChanged = false;
    for (std::size_t i = 1; i < _competitors.size(); ++i) {
        // `at` follows the racer that moves up. With z of 10, 12 and 15 in the list, 12 passes 10,
        // then 15 passes 10 and 12; were that last one the player, the event would be invoked
        // twice. A bot that passes the player does not invoke it.
        for (std::size_t at = i; at > 0 && HasPassed(_competitors[at], _competitors[at - 1]); --at) {
            if (_competitors[at].IsPlayer) onPlayerPassCompetitor.Invoke();
            std::swap(_competitors[at], _competitors[at - 1]);
            positionsChanged = true;
        }
    }
    if (!positionsChanged) return;

    int place = 0;
    for (Competitor& competitor : _competitors) {
        competitor.Position = ++place;
        competitor.UI->GetObject().SetSiblingIndex(place);
        competitor.UpdateInfo();
    }
}

void RaceLeaderboard::OnCompetitorFinished(const std::string& name) {
    for (Competitor& competitor : _competitors) {
        if (!competitor.HasInstance() || competitor.Instance->Name() != name) continue;
        // From now on `HasPassed` leaves this racer alone, so its `Position` is final.
        competitor.FinishedRace = true;
        competitor.Instance->GetComponent<CharacterSpeedMultiplier>()->PlayFinishedAnimation(
            competitor.Position == 1);
        // Only the first match is marked, so racers need distinct names.
        return;
    }
}

void RaceLeaderboard::OnRaceEnded() {
    // A second event would otherwise pay the cups again and skip a track.
    if (std::exchange(_settled, true)) return;

    RaceDataSO& races = *RaceDataSO::Instance();
    const int place = PlayerCompetitor().Position;
    const RaceDataSO::RaceResults results = races.GetRaceResults(place);
    WindowManager::GetWindow<WindowSagaMap>()->SetCupsReward(results.CupPoints);
    CurrencyController::Instance()->Add<Cups>(results.CupPoints);
    races.CurrentTrackData().AddCupPoints(results.CupPoints);
    races.CurrentTrackData().SetPosition(place);
    EventManager::Instance()->RaiseEvent<RaceDataSO::RaceResults>(events::RaceLeaderboardInfo, results);

    // With a last winning place of 3, fourth is a loss; on track indices 0 and 1 it goes
    // unannounced.
    const bool lost = place > races.CurrentTrackData().LastWinningPlace();
    if (lost && races.CurrentTrackIndex() >= ForgivingTracks)
        EventManager::Instance()->RaiseEvent(events::OnPlayerLose);
    // Comes last, because the lines above still need the data and the index of the track that was
    // just raced.
    races.IncreaseTrackIndex();
}

}  // namespace game
