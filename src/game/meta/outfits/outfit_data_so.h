#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/game.h"

namespace game {

namespace events {

inline constexpr std::string_view OnChangeCharacterOutfit = "OnChangeCharacterOutfit";

}  // namespace events

/// One outfit: the parts of the figure that it shows, its price, and whether it is owned and worn.
struct OutfitData {
    static void Describe(Type<OutfitData>& type);

    bool Equipped() const { return Stored().GetInt(EquippedKey(), Default ? 1 : 0) == 1; }
    void SetEquipped(bool equipped) const { Stored().SetInt(EquippedKey(), equipped ? 1 : 0); }
    bool Bought() const { return Stored().GetInt(BoughtKey(), Default || Price == 0 ? 1 : 0) == 1; }
    void SetBought(bool bought) const { Stored().SetInt(BoughtKey(), bought ? 1 : 0); }
    /// By the leg level of the current sport.
    bool Unlocked() const;
    bool CanBuy() const;

    /// Pays if the wallet can. It neither equips the outfit nor minds its lock.
    void Buy() const;
    /// Also tells the figures.
    void Equip(bool equipped) const;

    std::string Name;
    bool Default = false;  ///< Owned and worn from the start.
    std::string ID;        ///< Begins its stored keys, so unique over all characters.
    std::string DisplayName;
    engine::Sprite Sprite;
    int UnlockLevel = 0;
    int Price = 20;
    float SpeedMultiplier = 1;  ///< Only shown in the shop.
    std::string currencyType = "Gems";
    std::vector<std::string> ObjectsNames;

private:
    std::string EquippedKey() const { return ID + "-EQUIPPED"; }
    std::string BoughtKey() const { return ID + "-BOUGHT"; }
};

/// A category of outfits: one tab of the shop.
class OutfitDataSO final : public DataAsset {
public:
    using OutfitData = game::OutfitData;

    static void Describe(Type<OutfitDataSO>& type);

    /// The parts of all equipped outfits; when there are none, those of the first default one.
    std::vector<std::string> GetAllPropsList() const;

    std::string Name;
    std::string DisplayName;
    engine::Sprite Sprite;
    std::vector<OutfitData> objects;
};

}  // namespace game
