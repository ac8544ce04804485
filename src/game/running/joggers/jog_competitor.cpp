/*
 * Keeps a jogger running a little slower than the player, and marks some joggers as slower.
 * OnStart launches the KeepPace loop, which idles until SetPlayer hands over a runner and then
 * renews the speed at the interval given there. The joggers share one list, which OnCreate fills
 * and SlowerShare reads for the marking.
 */
#include "game/running/joggers/jog_competitor.h"

#include "game/economy/legs/legs_selector.h"
#include "game/economy/legs/legs_so.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/joggers/npc_data_so.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {

namespace {

/// Metres a second.
constexpr float SlowerThanPlayer = 5;

RunLocal<std::vector<Ref<JogCompetitor>>> competitors;

}  // namespace

void JogCompetitor::Describe(Type<JogCompetitor>& type) {
    type.Category("_Game/Competitors/Jog Competitor");
    type.Field("SetSpeed", &JogCompetitor::SetSpeed);
    type.Field("Character", &JogCompetitor::Character);
    type.Field("onCharacterSpawned", &JogCompetitor::onCharacterSpawned);
    type.Method("UpdateSpeed", &JogCompetitor::UpdateSpeed);
}

void JogCompetitor::OnCreate() {
    if (!Character) Character = GetComponent<game::Character>();
    if (const auto legs = GetComponentInChildren<LegsSelector>())
        legs->EnableLeg(std::vector{CurrentSport().NPCLegID, CurrentSport().NPCLegWearID});
    competitors->emplace_back(this);
}

void JogCompetitor::OnStart() {
    if (SetSpeed) KeepPace().Start();
}

void JogCompetitor::OnDestroy() {
    competitors->clear();
}

void JogCompetitor::SetPlayer(Ref<game::Character> player, float updateInterval) {
    _refreshRate = RoundToInt(updateInterval * 1000);
    _playerCharacter = player;
    SpawnedElapseTime = 0;
    // The mark depends on the share already marked: with one of four marked and active the share
    // is 0.25, so a listed 0.3 marks this one too. Its own earlier mark still counts here.
    _slower =
        SlowerShare() < NPCDataSO::Instance()->GetCurrentSpeedPercent(CurrentSport().LegsData->Level() - 1);
    onCharacterSpawned.Invoke();
}

void JogCompetitor::UpdateSpeed() const {
    Character->SetSpeed(PlayerSpeedController::Speed() - SlowerThanPlayer);
}

float JogCompetitor::SlowerShare() {
    if (competitors->empty()) return 0;
    const auto slower = std::ranges::count_if(*competitors, [](Ref<JogCompetitor> jogger) {
        return jogger->_slower && jogger->GetObject().ActiveInHierarchy();
    });
    return static_cast<float>(slower) / static_cast<float>(competitors->size());
}

Task JogCompetitor::KeepPace() {
    co_await Until([this] { return static_cast<bool>(_playerCharacter); });
    while (true) {
        UpdateSpeed();
        // The rate is read anew each round, so a later SetPlayer call changes it from the next
        // wait on.
        co_await RealSeconds(static_cast<float>(_refreshRate) / 1000);
        SpawnedElapseTime += 1;
    }
}

}  // namespace game
