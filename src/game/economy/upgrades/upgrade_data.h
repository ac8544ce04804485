#pragma once

#include "game/game.h"

namespace game {

namespace events {
/// Carries an `IdleUpgradeEvent`.
inline constexpr std::string_view OnIdleUpgrade = "OnIdleUpgrade";
}  // namespace events

/// A permanent upgrade. Its stored level starts at 1, and its price and its value (the "interval") rise
/// in even steps with it. The last level stays one step short of the maxima. Its kind is its class.
class UpgradeData : public Object {
public:
    static void Describe(Type<UpgradeData>& type);

    /// The class name: "PlayerSpeedUpgrade"...
    std::string_view Kind() const { return GetType().name; }
    const std::string& GetKey() const;

    /// As stored: a video can take it past the last level.
    int UpgradeLevel() const { return Stored().GetInt(GetKey(), 1); }
    int CurrentLevelDisplay() const { return Clamp(UpgradeLevel(), 1, upgradesQty); }
    bool IsMaxedOut() const { return UpgradeLevel() >= upgradesQty; }
    /// Of the next level: a multiple of 5.
    int GetCost() const;

    float GetInterval() const { return IntervalAt(UpgradeLevel()); }
    int GetIntervalFloor() const { return FloorToInt(GetInterval()); }
    int GetIntervalCeil() const { return CeilToInt(GetInterval()); }
    /// What the last level-up added.
    float GetIntervalDifference() const { return GetInterval() - PreviousInterval(); }
    int GetIntervalFloorDifference() const { return GetIntervalFloor() - FloorToInt(PreviousInterval()); }
    /// That gain, for the player to read.
    virtual std::string GetFormattedText() const { return {}; }

    /// Takes no price and minds no maximum.
    void IncreaseLevel();
    void RaiseStringEvent() const;

    DesignerEvent<> onLevelIncreased;
    int minCost = 0;
    int maxCost = 0;
    float minInterval = 0;
    float maxInterval = 0;
    int upgradesQty = 1;
    std::string nameEvent;
    bool useRewardedVideosAsCost = false;
    int showRewardedVideoCostEach = 2;

private:
    float ProgressAt(int level) const;
    float IntervalAt(int level) const { return Lerp(minInterval, maxInterval, ProgressAt(level)); }
    float PreviousInterval() const { return IntervalAt(std::max(UpgradeLevel(), 1) - 1); }

    mutable std::string _key;
};

/// An upgrade that words its gain by a format text.
class FormattedUpgrade : public UpgradeData {
public:
    static void Describe(Type<FormattedUpgrade>& type);

protected:
    explicit FormattedUpgrade(std::string format) : stringFormatter(std::move(format)) {}

    std::string stringFormatter;
};

/// The runner's base speed.
class PlayerSpeedUpgrade final : public FormattedUpgrade {
public:
    PlayerSpeedUpgrade() : FormattedUpgrade("{0:F0}") {}
    std::string GetFormattedText() const override;
};

/// Seconds added to the boost.
class BoostDurationUpgrade final : public FormattedUpgrade {
public:
    BoostDurationUpgrade() : FormattedUpgrade("{0:F0}") {}
    std::string GetFormattedText() const override;
};

/// The gym's upgrades count in whole numbers.
class GymUpgrade : public FormattedUpgrade {
public:
    GymUpgrade() : FormattedUpgrade("{0}") {}
    std::string GetFormattedText() const override;
};

/// How many gems the bag holds.
class GymBagUpgrade final : public GymUpgrade {};
/// The gems of each payout.
class GymTimingUpgrade final : public GymUpgrade {};
/// Which gym the player trains in.
class GymGlobalUpgrade final : public GymUpgrade {};

}  // namespace game
