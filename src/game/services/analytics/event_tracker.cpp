/*
 * Turns bus events into analytics events and into the kit's mission calls. ForEachListener is the
 * single table of events and handlers: OnCreate walks it to register and OnDestroy walks it to
 * unregister, so the two cannot drift apart. Parameters are read when the event arrives, from the
 * wallet, upgrades, sport and race data, and then go out through Send. Mission events use the
 * kit's own mission calls instead, and a completion is reported only after a start has been seen.
 */
#include "game/services/analytics/event_tracker.h"

#include "engine/kit/publisher_kit.h"
#include "game/economy/board/board_events.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selector_manager.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/race_events.h"
#include "game/running/checkpoints/check_points_controller.h"
#include "game/running/payout/checkpoint_reach_window.h"
#include "game/running/payout/level_increase_helper.h"
#include "game/running/run_events.h"

namespace game {
namespace {

constexpr int TargetSet = 4;

// The only way from here to the kit's LogEvent, so these events all go out with the same targets.
void Send(std::string_view name, const AnalyticsParameters& parameters = {}) {
    Kit().LogEvent(name, parameters, {.targets = TargetSet});
}

int WornLegLevel() {
    return CurrentSport().LegsData->Level();
}

// Gives an empty name while there is no checkpoint record, so the mission calls carry the key
// either way.
std::string MissionName() {
    const auto& record = CheckPointsController::CheckPointReachInfo();
    return record ? record->CheckPointName() : std::string();
}

// The level is the one the event brought, which need not be the worn leg's; sport and cash are
// read as they stand when the handler runs.
AnalyticsParameters LegParameters(int level) {
    const Ref<Cash> cash = CurrencyController::Instance()->GetCurrency<Cash>();
    return {{"LegLevel", level},
            {"SportId", CurrentSport().ID},
            {"CurrentCash", cash->Current()},
            {"TotalCash", cash->Total()}};
}

AnalyticsParameters GymParameters() {
    const Ref<IdleUpgradesData> upgrades = IdleUpgradesData::Instance();
    return {{"lastMissionID", LevelIncreaseHelper::CurrentMissionID()},
            {"speedLVL", upgrades->GetUpgrade<PlayerSpeedUpgrade>()->UpgradeLevel()},
            {"durationLVL", upgrades->GetUpgrade<BoostDurationUpgrade>()->UpgradeLevel()},
            {"earningsLVL", upgrades->GetUpgrade<GymTimingUpgrade>()->UpgradeLevel()}};
}

// The league ID is sent in lower case and the race ID is one above the track index: league "Gold"
// at index 0 goes out as "gold" with raceID 1. LastLegNr carries the level of the worn leg.
AnalyticsParameters RaceParameters() {
    std::string league = CurrentSport().RaceLocations->CurrentLocation().CurrentLeague().ID;
    // The inner cast is needed because tolower is undefined for negative values, which a plain
    // char outside ASCII may have.
    for (char& letter : league) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return {{"lastMissionID", LevelIncreaseHelper::CurrentMissionID()},
            {"league", league},
            {"LastLegNr", WornLegLevel()},
            {"raceID", RaceDataSO::Instance()->CurrentTrackIndex() + 1}};
}

// Builds on the table that raceStarted sends, so the two race events share their keys and differ
// only by the final position.
void FinishRace(const RaceDataSO::RaceResults& results) {
    AnalyticsParameters parameters = RaceParameters();
    parameters.emplace_back("PVPrank", results.Position);
    Send("raceFinished", parameters);
}

}  // namespace

void EventTracker::Describe(Type<EventTracker>& type) {
    // These names can be set by content, and only the completion has a default. They must stay the
    // same from OnCreate to OnDestroy, because unregistering looks the events up by name again.
    type.Field("onMissionStarted", &EventTracker::onMissionStarted);
    type.Field("onMissionCompleted", &EventTracker::onMissionCompleted);
    type.Field("onMissionFailed", &EventTracker::onMissionFailed);
}

// An entry added here is both registered and removed without a second list to update. The
// handler's type parameter has to match the argument that the event is raised with; Handler<>
// takes none.
void EventTracker::ForEachListener(const auto& visit) {
    visit(events::LastLevelOnBoardChanged,
          Handler<int>(this, [](int level) { Send("BoardMaxLevelLeg", LegParameters(level)); }));
    visit(events::OnChangeCharacterLegsLevel,
          Handler<int>(this, [](int level) { Send("LegLevelChanged", LegParameters(level)); }));
    visit(events::AnalyticsOnCharacterSelected, Handler<std::string>(this, [](const std::string& id) {
              Send("CharacterSelected", {{"charcterID", id}});
          }));

    visit(onMissionStarted, Handler<>(this, &EventTracker::StartMission));
    visit(onMissionCompleted, Handler<>(this, &EventTracker::CompleteMission));
    // Unlike a completion, a failure is reported whether or not a start was seen, and it leaves
    // the flag as it is.
    visit(onMissionFailed, Handler<>(this, [] { Kit().MissionFailed({}); }));
    visit(events::OnCheckPointWindowOpen, Handler<>(this, [] { Send("checkpoint_shown"); }));
    visit(events::OnCheckpointWindowPayoutComplete, Handler<>(this, [] { Send("checkpoint_finished"); }));

    visit("OnGymOpened", Handler<>(this, [] { Send("gymOpened", GymParameters()); }));
    visit("OnGymClosed", Handler<>(this, [] { Send("gymClosed", GymParameters()); }));

    visit("Analitycs/RaceSceneLoadedAnalyticEvent",
          Handler<>(this, [] { Send("raceStarted", RaceParameters()); }));
    visit(events::RaceLeaderboardInfo, Handler<RaceDataSO::RaceResults>(this, &FinishRace));
}

void EventTracker::OnCreate() {
    ForEachListener([](std::string_view event, const auto& handler) {
        EventManager::Instance()->RegisterForEvent(event, handler);
    });
}

void EventTracker::OnDestroy() {
    ForEachListener([](std::string_view event, const auto& handler) {
        EventManager::UnRegisterForEvent(event, handler);
    });
}

void EventTracker::StartMission() {
    // Stays set for the rest of the component's life, so the test in CompleteMission holds back
    // only completions that come before the first start.
    _missionStarted = true;
    Kit().MissionStarted(LevelIncreaseHelper::CurrentMissionID(),
                         {{"missionName", MissionName()},
                          {"LegNr", LevelIncreaseHelper::CurrentLevelNumber()},
                          {"LegLevel", WornLegLevel()},
                          {"SportId", CurrentSport().ID}});
}

void EventTracker::CompleteMission() const {
    if (!_missionStarted) return;
    Kit().MissionComplete({{"missionName", MissionName()},
                           {"LegNr", LevelIncreaseHelper::CurrentLevelNumber()},
                           {"legCount", LevelIncreaseHelper::LegsBoughtCounter()},
                           {"LegLevel", WornLegLevel()},
                           {"SportId", CurrentSport().ID}});
}

void EventTracker::OnVariantAdded(const EventManager::BaseEvent& event) {
    const auto* carrier = dynamic_cast<const EventManager::ObjectEvent*>(&event);
    // An event without an argument, or with one of another type, ends as null here and sends
    // nothing. The pair {"chestOpened", 3} goes out as the event "chestOpened" with Count 3.
    const auto* variant = carrier ? carrier->argument.GetIf<std::pair<std::string, int>>() : nullptr;
    if (variant) Send(variant->first, {{"Count", variant->second}});
}

void EventTracker::AddKey(AnalyticsParameters& table, std::string_view key, AnalyticsValue value,
                          bool overrideValue) {
    const auto entry = std::ranges::find(table, key, &AnalyticsParameters::value_type::first);
    // On a table holding Count 1, a call with Count 5 leaves 5 if overrideValue is true and 1 if
    // it is false. A key that is not in the table is dropped either way.
    if (overrideValue && entry != table.end()) entry->second = std::move(value);
}

}  // namespace game
