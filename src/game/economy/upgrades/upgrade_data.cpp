/*
 * Derives price, value and gain from a single stored level, read anew on each call, so no cached
 * figure can go stale. IncreaseLevel stores the new level before it raises its events, and
 * listeners can then read the new figures back. The subclasses supply the wording of the latest
 * gain.
 */
#include "game/economy/upgrades/upgrade_data.h"

#include "engine/text/format.h"
#include "game/core/events/event_payloads.h"
#include "game/ui/overlays/speed_display.h"

namespace game {

void UpgradeData::Describe(Type<UpgradeData>& type) {
    type.Field("onLevelIncreased", &UpgradeData::onLevelIncreased);
    type.Field("minCost", &UpgradeData::minCost);
    type.Field("maxCost", &UpgradeData::maxCost);
    type.Field("minInterval", &UpgradeData::minInterval);
    type.Field("maxInterval", &UpgradeData::maxInterval);
    type.Field("upgradesQty", &UpgradeData::upgradesQty).Required();
    type.Field("nameEvent", &UpgradeData::nameEvent);
    type.Field("useRewardedVideosAsCost", &UpgradeData::useRewardedVideosAsCost);
    type.Field("showRewardedVideoCostEach", &UpgradeData::showRewardedVideoCostEach);
}

// Built on first use and then kept: "PlayerSpeedUpgrade" gives "upgrade-playerspeedupgrade".
// Renaming a class therefore changes its key and loses the saved level.
const std::string& UpgradeData::GetKey() const {
    if (_key.empty()) {
        _key = "upgrade-";
        for (const char letter : Kind()) _key += static_cast<char>(std::tolower(letter));
    }
    return _key;
}

// With upgradesQty at 10, level 1 gives 0 and level 10 gives 0.9. Level 11 gives 1, where further
// levels stay.
float UpgradeData::ProgressAt(int level) const {
    return Clamp01((static_cast<float>(level) - 1) / static_cast<float>(upgradesQty));
}

int UpgradeData::GetCost() const {
    constexpr float Unit = 5;
    const float onCurve =
        Lerp(static_cast<float>(minCost), static_cast<float>(maxCost), ProgressAt(UpgradeLevel()));
    // A curve value of 31 is 6.2 units, rounded to 6, so the cost is 30. The lower bound of one
    // unit keeps the price from falling below 5.
    return ToInt(double{Unit} * std::max(RoundToInt(std::floor(onCurve) / Unit), 1));
}

void UpgradeData::IncreaseLevel() {
    // Added in 64 bits and then saturated, so a level at the integer maximum stays there instead
    // of wrapping.
    const int level = Saturate(std::int64_t{UpgradeLevel()} + 1);
    Stored().SetInt(GetKey(), level);
    EventManager::Instance()->RaiseEvent<IdleUpgradeEvent>(
        events::OnIdleUpgrade, {std::string(events::OnIdleUpgrade), std::string(Kind()), level});
    RaiseStringEvent();
    onLevelIncreased.Invoke();
}

void UpgradeData::RaiseStringEvent() const {
    const std::string gain = GetFormattedText();
    // The base class words no gain, and an empty text raises no event.
    if (!gain.empty()) EventManager::Instance()->RaiseEvent<std::string>(nameEvent, gain);
}

void FormattedUpgrade::Describe(Type<FormattedUpgrade>& type) {
    type.Base<UpgradeData>();
    type.Field("stringFormatter", &FormattedUpgrade::stringFormatter);
}

std::string PlayerSpeedUpgrade::GetFormattedText() const {
    return Format(stringFormatter, SpeedDisplay::ConvertToMilesPerHour(GetIntervalDifference()));
}

std::string BoostDurationUpgrade::GetFormattedText() const {
    return Format(stringFormatter, GetIntervalDifference());
}

std::string GymUpgrade::GetFormattedText() const {
    // Subtracts the rounded-down values: going from 2.6 to 3.2 reads as 1, from 2.1 to 2.9 as 0.
    return Format(stringFormatter, GetIntervalFloorDifference());
}

}  // namespace game
