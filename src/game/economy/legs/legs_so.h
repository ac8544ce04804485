#pragma once

#include <optional>

#include "game/economy/legs/merge_data.h"

namespace game {

namespace events {
/// A leg has been paid for.
inline constexpr std::string_view AddBaseLegToBoard = "AddBaseLegToBoard";
/// The worn level: first as a text, which is "MAX" at the location's cap, then as an int.
inline constexpr std::string_view OnChangeCharacterLegsLevel = "OnChangeCharacterLegsLevel";
}  // namespace events

/// A sport's catalogue of legs in the order of their levels, the leg that the player wears, and the
/// price of the next one. A record that it hands out is good until the collection is replaced.
class LegsSO : public DataAsset {
public:
    static void Describe(Type<LegsSO>& type);

    /// Null when there is no such leg.
    const MergeData* Get(std::string_view id) const;
    const MergeData* GetByLevel(int level) const;
    /// Throws outside the list.
    const MergeData& Get(int index) const { return legsData.at(index); }
    int Count() const { return static_cast<int>(legsData.size()); }

    virtual void SetCollection(std::vector<MergeData> legs);
    /// Replaces the collection from a JSON array of records. A bad text is logged and changes nothing.
    void LoadJsonData(std::string_view json);

    // The worn leg.
    virtual int Level() const;
    virtual void SetLevel(int level);
    virtual std::string LegID() const;
    virtual void SetLegID(std::string_view id);
    float LegProgress() const;
    /// Wears the leg, announces it and flushes the stored settings.
    void SetCurrentLegData(const MergeData& leg);
    void TriggerLevelChangedStringEvent() const;

    /// Of the next leg. All sports share one price, and it never falls.
    virtual int Price() const;
    virtual void SetPrice(int price);
    /// What the worn level adds to the price with each purchase, besides `addPriceValue`.
    int PriceExtra() const;
    /// Does nothing when the balance does not cover the price, or the board is full.
    void PurchaseLeg();
    void IncrementBonusAmount();
    void IncrementByAmount(int amount);

    TemplateLoader LegTemplate;

protected:
    void UpdatePriceExtra() const { _priceExtra = GetCurrentLegPrice(); }
    /// A stored level below the first leg's, which only damage leaves, reads as the first.
    int NoLowerThanTheFirst(int level) const {
        return legsData.empty() ? level : std::max(level, legsData.front().Level);
    }

private:
    int GetCurrentLegPrice() const;
    int PriceStep() const { return Saturate(std::int64_t{addPriceValue} + PriceExtra()); }

    std::vector<MergeData> legsData;
    int addPriceValue = 20;
    std::string currencyType = "Cash";

    mutable std::optional<int> _priceExtra;
};

/// The skating catalogue, whose worn leg has keys of its own.
class LegsSkateSO final : public LegsSO {
public:
    int Level() const override;
    void SetLevel(int level) override;
    std::string LegID() const override;
    void SetLegID(std::string_view id) override;
};

}  // namespace game
