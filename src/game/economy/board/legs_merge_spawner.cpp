/*
 * Runs the merge board: it puts legs on cells, merges them, pays them out, clears them and saves
 * them. New legs go through Spawn, which finds a free cell, picks the base leg and then tells the
 * event bus how full the board is. The cells hold the board's state, and the spawner remembers the
 * last base leg's ID beside them. At start the saved board is loaded before requests are listened
 * to, and saving waits for that load.
 */
#include "game/economy/board/legs_merge_spawner.h"

#include "engine/tween/tweens.h"
#include "game/core/events/event_manager.h"
#include "game/core/json/json_codec.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/economy/hints/merge_tutorial_listener.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/effects/effect_positions_controller.h"
#include "game/ui/coins/money_poof_pool.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

constexpr int PooledMergeEffects = 5;
constexpr int LegsForTheHint = 2;
constexpr float PauseAfterPayout = 1;

}  // namespace

void LegsMergeSpawner::Describe(Type<LegsMergeSpawner>& type) {
    type.Field("powerUpSpawnPosition", &LegsMergeSpawner::powerUpSpawnPosition);
    type.Field("autoMergeVisualEffectTemplate", &LegsMergeSpawner::autoMergeVisualEffectTemplate);
    type.Field("gridCells", &LegsMergeSpawner::gridCells).Required();
    type.Field("tutorialListener", &LegsMergeSpawner::tutorialListener).Required();
    type.Field("lessThanCountTrigger", &LegsMergeSpawner::lessThanCountTrigger);
    type.Field("moreThanCountTrigger", &LegsMergeSpawner::moreThanCountTrigger);
    type.Field("onCompleteCheckPointProgress", &LegsMergeSpawner::onCompleteCheckPointProgress);
    type.Method("MergeAllOnBoard", &LegsMergeSpawner::MergeAllOnBoard);
    type.Method("FullBoard", &LegsMergeSpawner::FullBoard);
    type.Method("BuyFullBoard", &LegsMergeSpawner::BuyFullBoard);
    type.Method("DebugPayout", &LegsMergeSpawner::DebugPayout);
    type.Method("ClearBoard", &LegsMergeSpawner::ClearBoard);
    type.Method("ClearSavedData", &LegsMergeSpawner::ClearSavedData);
}

void LegsMergeSpawner::OnCreate() {
    DataManager::Instance()->Add(this);
    if (autoMergeVisualEffectTemplate) {
        ObjectPooler::Instance()->AddPoolItem(Ref<IPoolable>(autoMergeVisualEffectTemplate),
                                              PooledMergeEffects);
    }
    _powerUpsSpawner.emplace(gridCells, powerUpSpawnPosition, PowerUpScene::CoreGameplay, false);
}

void LegsMergeSpawner::OnEnable() {
    for (const auto cell : gridCells) {
        if (const auto leg = cell->MergeableSlot()) leg->MoveToNearestCell();
    }
}

void LegsMergeSpawner::OnStart() {
    // Loading comes first, so a request for a leg finds the saved board and does not take a cell
    // that the load would then overwrite.
    LoadData();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent(events::AddBaseLegToBoard, {this, &LegsMergeSpawner::AddLegToBoard});
    bus->RegisterForEvent(onCompleteCheckPointProgress, {this, &LegsMergeSpawner::ClearBoard});
    // Loading announces nothing by itself, so without this a board that was saved full would leave
    // the buy button unlocked.
    CheckToSendFullEvent();
}

void LegsMergeSpawner::OnDestroy() {
    DataManager::Remove(this);
    if (_powerUpsSpawner) _powerUpsSpawner->Clear();
    EventManager::UnRegisterForEvent(events::AddBaseLegToBoard, {this, &LegsMergeSpawner::AddLegToBoard});
    EventManager::UnRegisterForEvent(onCompleteCheckPointProgress, {this, &LegsMergeSpawner::ClearBoard});
}

Ref<BoardCell> LegsMergeSpawner::GetNearestCell(const Transform& point) const {
    Ref<BoardCell> nearest;
    float least = 0;
    for (const auto cell : gridCells) {
        const float distance = glm::distance(cell->GetTransform().Position(), point.Position());
        // The test of `nearest` is needed because `least` starts at 0, which no distance could
        // beat. On a tie the earlier cell stays, and if all are taken the result is null.
        if (cell->HasLeg() || (nearest && distance >= least)) continue;
        nearest = cell;
        least = distance;
    }
    return nearest;
}

const MergeData& LegsMergeSpawner::GetLeg() {
    const SportsData& sport = CurrentSport();
    // With a cap of 10, a level of 9 takes entry 9. At 10 the last ID is repeated, or entry 9 is
    // taken if there is none yet, so the base leg stops rising at the cap.
    const int worn = sport.LegsData->Level();
    const bool atCap = worn >= sport.RaceLocations->MaxLegLevel();
    const std::string id = !atCap               ? sport.LegsBoardBaseLevelData->Get(worn)
                           : _lastLegID.empty() ? sport.LegsBoardBaseLevelData->Get(worn - 1)
                                                : _lastLegID;
    const MergeData* leg = sport.LegsData->Get(id);
    if (!leg) throw std::runtime_error("The catalogue has no base leg " + id);

    // The exchange stores the new ID and returns the old one, so lower legs on the board are
    // raised once per change of base leg, and not at the cap. An empty old ID counts as a change
    // too.
    if (std::exchange(_lastLegID, id) != id && !atCap) CheckBoardsLegsLevel(*leg);
    return *leg;
}

Ref<MergeableSlot> LegsMergeSpawner::Spawn() {
    // The cell is chosen before GetLeg runs. That call may replace legs on the board, but only in
    // cells that already have one, so the chosen cell stays free.
    if (const Ref<BoardCell> cell = FirstFreeCell(gridCells)) return SpawnLeg(GetLeg(), *cell);
    EventManager::Instance()->RaiseEvent<bool>(events::CanSpawnMergeLegsOnTheBoard, false);
    return {};
}

Ref<MergeableSlot> LegsMergeSpawner::SpawnLeg(const MergeData& leg, BoardCell& cell) {
    const Ref<MergeableSlot> spawned = cell.SetCell(&leg);
    tween::PopIn(spawned->GetTransform());
    CheckToSendFullEvent();
    return spawned;
}

void LegsMergeSpawner::AddLegToBoard() {
    const Ref<MergeableSlot> leg = Spawn();
    // A request that found no room does not count towards the hint. The second leg that did brings
    // the tutorial up, and later ones return here.
    if (!leg || _legsToBoard >= LegsForTheHint) return;
    tutorialListener->AddLegTransform(leg->GetTransform());
    if (++_legsToBoard == LegsForTheHint) tutorialListener->ShowTutorial();
}

void LegsMergeSpawner::CheckBoardsLegsLevel(const MergeData& leg) {
    for (const auto cell : gridCells) {
        // Gifts have no merge data and are left alone. With a base leg of level 3, legs of level 1
        // and 2 are replaced by it, while a 5 stays.
        if (cell->MergeData() && cell->MergeData()->Level < leg.Level) cell->SetCell(&leg);
    }
}

void LegsMergeSpawner::CheckToSendFullEvent() const {
    // Gifts count as occupied. The two limits are tested apart: with 4 and 8, four taken cells
    // raise OnBoardNotFull, eight raise OnBoardFull, and six raise neither.
    const auto occupied =
        std::ranges::count_if(gridCells, [](Ref<BoardCell> cell) { return cell->HasLeg(); });
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RaiseEvent<bool>(events::CanSpawnMergeLegsOnTheBoard, HasFreeCell());
    if (occupied <= lessThanCountTrigger) bus->RaiseEvent(events::OnBoardNotFull);
    if (occupied >= moreThanCountTrigger) bus->RaiseEvent(events::OnBoardFull);
}

void LegsMergeSpawner::MergeAllOnBoard() {
    for (const auto from : gridCells) {
        for (const auto to : gridCells) {
            // Both cells are asked again for each pair, since an earlier merge in the same pass
            // may have changed or emptied them.
            if (from != to && from->MergeableSlot() && to->MergeableSlot()) {
                from->MergeableSlot()->TryMerge(*to->MergeableSlot());
            }
        }
    }
}

// Each round takes one free cell, so the loop ends once none is left. Nothing is charged for these
// legs.
void LegsMergeSpawner::FullBoard() {
    while (HasFreeCell()) Spawn();
}

void LegsMergeSpawner::BuyFullBoard() {
    const Ref<Cash> cash = CurrencyController::Instance()->GetCurrency<Cash>();
    LegsSO& legs = *CurrentSport().LegsData;
    // The tries are limited to the number of cells, so the loop ends even if a purchase puts no
    // leg on the board. The price is read anew each round, as buying may change it.
    for (auto tries = gridCells.size(); tries > 0 && HasFreeCell() && cash->Current() >= legs.Price();
         --tries) {
        legs.PurchaseLeg();
    }
}

void LegsMergeSpawner::StartCellsPayout(float payoutDelay, Handler<> callback) {
    if (const auto coins = WindowManager::GetWindow<MoneyPoofWindow>()) coins->Open();
    float delay = 0;
    for (const auto cell : gridCells) {
        // Empty cells and gifts take no turn. Three legs with a payoutDelay of 0.2 go at 0, 0.2
        // and 0.4; the delay ends at 0.6, so the callback is scheduled for 1.6. Without legs it is
        // scheduled for 1.
        if (cell->Payout(delay)) delay += payoutDelay;
    }
    if (callback)
        ActionScheduler::Instance()->LoadDelayedAction(std::move(callback), delay + PauseAfterPayout);
}

void LegsMergeSpawner::ClearBoard() {
    for (const auto cell : gridCells) cell->ClearCell();
    ClearSavedData();
    // Comes after the clearing, so that listeners are told about the emptied board.
    CheckToSendFullEvent();
}

const std::string& LegsMergeSpawner::BoardLegsDataKey() {
    // The key carries the location's ID, so boards of different locations are saved apart. Once
    // built it is reused.
    if (_boardLegsDataKey.empty()) _boardLegsDataKey = "BoardLegsData" + CurrentSport().RaceLocations->ID();
    return _boardLegsDataKey;
}

void LegsMergeSpawner::LoadData() {
    // Set even when there is no save, for then the empty board is the true state and may be
    // written.
    _loaded = true;
    if (!Stored().HasKey(BoardLegsDataKey())) return;

    std::vector<std::string> ids;
    try {
        ids = JsonCodec::DeserializeObject<std::vector<std::string>>(Stored().GetString(BoardLegsDataKey()));
    } catch (const SerializationError& error) {
        Log::Warning(fmt::format("The saved board cannot be read, so it starts empty: {}", error.what()));
    }

    const SportsData& sport = CurrentSport();
    // IDs belong to cells by position. The smaller size is the limit because the saved board may
    // have had another number of cells: 12 IDs on 9 cells restore the first 9.
    for (std::size_t i = 0; i < std::min(ids.size(), gridCells.size()); ++i) {
        gridCells[i]->SetCell(sport.LegsData->Get(ids[i]));
    }
    const LegBoardData* base = sport.GetBoardLegLast();
    // Legs in the save may be below the sport's present base leg, and those are raised to it.
    // Without a base leg they stay as saved.
    if (base && base->LegData()) CheckBoardsLegsLevel(*base->LegData());
}

void LegsMergeSpawner::Save() {
    // Until then the cells are empty only because they have not been filled yet.
    if (!_loaded) return;
    std::vector<std::string> ids;
    // A cell without a leg still adds an entry, or the legs after it would move up when loaded:
    // with legs in cells 0 and 2, the second must stay at index 2. Gifts have no merge data, so
    // they are not saved.
    for (const auto cell : gridCells) ids.push_back(cell->MergeData() ? cell->MergeData()->ID : "");
    Stored().SetString(BoardLegsDataKey(), JsonCodec::SerializeObject(ids).value());
}

}  // namespace game
