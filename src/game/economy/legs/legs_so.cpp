/*
 * Holds a sport's leg records in memory and keeps the worn leg and the price in the stored
 * settings. Wearing a leg stores its level and ID, refreshes the cached price extra, announces the
 * level and flushes. Buying checks the board, takes the payment, raises the price and then asks
 * for a new leg by event. The cached extra depends on both the worn level and the records, so a
 * change to either must refresh or drop it.
 */
#include "game/economy/legs/legs_so.h"

#include <charconv>
#include <ranges>

#include "game/core/events/event_manager.h"
#include "game/core/json/json_codec.h"
#include "game/economy/board/legs_merge_spawner.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"

namespace game {
namespace {

constexpr std::string_view RunnerLevelKey = "LegLevel";
/// The oldest saves have only this key, so it also stands in for the level.
constexpr std::string_view RunnerIdKey = "Level";
constexpr std::string_view SkateLevelKey = "SkateLegLevel";
constexpr std::string_view SkateIdKey = "SkateLegID";
constexpr std::string_view PriceKey = "AddLegPrice";

}  // namespace

void LegsSO::Describe(Type<LegsSO>& type) {
    type.Field("LegTemplate", &LegsSO::LegTemplate);
    type.Field("legsData", &LegsSO::legsData).Required();
    type.Field("addPriceValue", &LegsSO::addPriceValue);
    type.Field("currencyType", &LegsSO::currencyType);
    type.Property("Level", &LegsSO::Level);
    type.Property("Price", &LegsSO::Price);
    type.Method("PurchaseLeg", &LegsSO::PurchaseLeg);
    type.Method("TriggerLevelChangedStringEvent", &LegsSO::TriggerLevelChangedStringEvent);
}

const MergeData* LegsSO::Get(std::string_view id) const {
    const auto found = std::ranges::find(legsData, id, &MergeData::ID);
    return found == legsData.end() ? nullptr : &*found;
}

const MergeData* LegsSO::GetByLevel(int level) const {
    const auto found = std::ranges::find(legsData, level, &MergeData::Level);
    return found == legsData.end() ? nullptr : &*found;
}

void LegsSO::SetCollection(std::vector<MergeData> legs) {
    legsData = std::move(legs);
    // Dropped rather than recomputed, so a list without any price step throws only once a price is
    // asked for.
    _priceExtra.reset();
    // Logged after the assignment because `ToString` looks up the merge result in the current
    // sport's catalogue, which may be this one.
    for (const MergeData& leg : legsData) DebugLog::Info(leg.ToString());
}

void LegsSO::LoadJsonData(std::string_view json) {
    if (json.empty()) return;
    try {
        // Parsing ends before `SetCollection` starts, so a parse error leaves the old records in
        // place.
        SetCollection(JsonCodec::DeserializeObject<std::vector<MergeData>>(json));
    } catch (const SerializationError& error) {
        Log::Warning(fmt::format("{} keeps its legs: {}", AssetName(), error.what()));
    }
}

int LegsSO::Level() const {
    const std::string id = LegID();
    int levelOfId = 1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), levelOfId);
    // The ID counts only if it is a number to its last character: without a stored level, "12"
    // reads as 12 and "12b" as 1.
    return NoLowerThanTheFirst(Stored().GetInt(RunnerLevelKey, end == id.data() + id.size() ? levelOfId : 1));
}

void LegsSO::SetLevel(int level) {
    Stored().SetInt(RunnerLevelKey, level);
    // Must follow the store, because the extra is computed from `Level()`.
    UpdatePriceExtra();
}

std::string LegsSO::LegID() const {
    return Stored().GetString(RunnerIdKey, "1");
}

void LegsSO::SetLegID(std::string_view id) {
    Stored().SetString(RunnerIdKey, id);
    // The ID can stand in for a missing level, so changing it can change the extra too.
    UpdatePriceExtra();
}

float LegsSO::LegProgress() const {
    const MergeData* worn = Get(LegID());
    // Level 5 of 20 legs gives 0.25. A found leg means the count is at least 1.
    return worn ? static_cast<float>(worn->Level) / static_cast<float>(Count()) : 0;
}

void LegsSO::SetCurrentLegData(const MergeData& leg) {
    SetLevel(leg.Level);
    SetLegID(leg.ID);
    // Reads the level back from the settings, so both stores come first.
    TriggerLevelChangedStringEvent();
    Stored().Flush();
}

void LegsSO::TriggerLevelChangedStringEvent() const {
    const int level = Level();
    const bool atCap = level >= CurrentSport().RaceLocations->CurrentLocation().MaxLegLevel;
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RaiseEvent<std::string>(events::OnChangeCharacterLegsLevel, atCap ? "MAX" : std::to_string(level));
    bus->RaiseEvent<int>(events::OnChangeCharacterLegsLevel, level);
}

int LegsSO::Price() const {
    // With no price stored yet, the first price is one step: 20 plus a leg's 5 makes 25, and a
    // purchase then raises it to 50.
    if (!Stored().HasKey(PriceKey)) UpdatePriceExtra();
    return Stored().GetInt(PriceKey, PriceStep());
}

void LegsSO::SetPrice(int price) {
    Stored().SetInt(PriceKey, price);
}

int LegsSO::PriceExtra() const {
    if (!_priceExtra) UpdatePriceExtra();
    return *_priceExtra;
}

int LegsSO::GetCurrentLegPrice() const {
    const int level = Level();
    int lastStep = 0;
    // Runs from the top leg down. With steps 5, 0 and 10 on levels 1 to 3, worn level 2 passes
    // over 10 and 0 and returns 5. `lastStep` keeps the topmost step for a worn level below all of
    // them.
    for (const MergeData& leg : legsData | std::views::reverse) {
        if (leg.PriceIncrement == 0) continue;
        if (leg.Level <= level) return leg.PriceIncrement;
        if (lastStep == 0) lastStep = leg.PriceIncrement;
    }
    if (lastStep == 0) throw std::runtime_error(AssetName() + " has no leg with a price step");
    Log::Info(fmt::format("{} has no price step up to level {}", AssetName(), level));
    return lastStep;
}

void LegsSO::PurchaseLeg() {
    // A gift can take the last cell without the button hearing of it.
    if (const auto board = LegsMergeSpawner::Instance(); board && !board->HasFreeCell())
        return board->CheckToSendFullEvent();
    // Paid only after the board check, so a full board costs nothing. Without a board that check
    // is skipped.
    if (!CurrencyController::Instance()->GetCurrency(currencyType)->Substract(Price())) return;
    IncrementBonusAmount();
    // Raised after the price has gone up, so listeners that read `Price()` get the next leg's.
    EventManager::Instance()->RaiseEvent(events::AddBaseLegToBoard);
}

void LegsSO::IncrementBonusAmount() {
    IncrementByAmount(PriceStep());
}

void LegsSO::IncrementByAmount(int amount) {
    // Added in 64 bits so that the sum cannot wrap before it is saturated.
    SetPrice(Saturate(std::int64_t{Price()} + amount));
}

int LegsSkateSO::Level() const {
    // Unlike the runner's level, a missing one is not derived from the ID.
    return NoLowerThanTheFirst(Stored().GetInt(SkateLevelKey, 1));
}

void LegsSkateSO::SetLevel(int level) {
    Stored().SetInt(SkateLevelKey, level);
    UpdatePriceExtra();
}

std::string LegsSkateSO::LegID() const {
    return Stored().GetString(SkateIdKey, "1");
}

void LegsSkateSO::SetLegID(std::string_view id) {
    Stored().SetString(SkateIdKey, id);
    UpdatePriceExtra();
}

}  // namespace game
