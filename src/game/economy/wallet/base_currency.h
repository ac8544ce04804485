#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/game.h"

namespace game {

/// One currency: a balance, a pending amount and a lifetime total. All three live in the stored
/// settings alone, and stay between 0 and the 32-bit maximum. Content names a kind by its class.
class BaseCurrency : public Object {
public:
    static void Describe(Type<BaseCurrency>& type);

    /// The class name: "Cash", "Gems"...
    std::string_view Kind() const { return GetType().name; }

    int Current() const { return Stored().GetInt(currentStoreKey, defaultCoins); }
    /// Starts at `defaultCoins`, like the balance.
    int Pending() const { return Stored().GetInt(pendingStoreKey, defaultCoins); }
    /// All that was ever added; spending does not lower it.
    int Total() const { return Stored().GetInt(totalStoreKey); }
    void SetCurrent(int value) { Stored().SetInt(currentStoreKey, std::max(value, 0)); }
    void SetPending(int value) { Stored().SetInt(pendingStoreKey, std::max(value, 0)); }
    void SetTotal(int value) { Stored().SetInt(totalStoreKey, std::max(value, 0)); }

    void Add(int amount);
    /// Rounds up; a multiplier below 1 counts as 1.
    void Add(int amount, float multiplier);
    /// False, with nothing changed, when the balance does not cover it.
    bool Substract(int amount);
    void AddPending(int amount);
    void CollectPending();
    void TriggerChangedEvent() const { OnChanged.Invoke(Current()); }

    /// How many coin particles stand for an amount.
    int GetVisualQty(int amount) const;
    /// Adds the amount with a spray of coins.
    void Emit(Vec3 worldPoint, int amount);
    void Emit(Vec2 screenPoint, int amount);

    DesignerEvent<int> OnChanged;
    DesignerEvent<int> OnPendingChanged;
    int defaultCoins = 1000;
    Sprite Icon;

protected:
    virtual bool AddValidation(int /*amount*/, float /*multiplier*/) { return true; }
    virtual bool SubstractValidation() { return true; }
    virtual bool AddPendingValidation(int /*amount*/) { return true; }

    /// Adds without asking.
    void Credit(int amount);

private:
    static void EmitWithParticle(Vec3 point, int count, std::string_view poolName);

    std::string currentStoreKey;
    std::string pendingStoreKey;
    std::string totalStoreKey;
    int visualCoinValue = 100;
    int maxVisualCoinsQty = 15;
};

/// Earned by running, spent on legs.
class Cash final : public BaseCurrency {};
/// Earned in the gym, spent on upgrades and outfits.
class Gems final : public BaseCurrency {};
/// Won in races; the score of leagues and leaderboards.
class Cups final : public BaseCurrency {};

/// Spent by the gym. An add that would pass the maximum fills it exactly.
class Stamina final : public BaseCurrency {
public:
    static void Describe(Type<Stamina>& type);

    int Max() const { return max; }

private:
    bool AddValidation(int amount, float multiplier) override;

    int max = 0;
};

}  // namespace game
