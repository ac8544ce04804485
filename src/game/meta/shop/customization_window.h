#pragma once

#include "game/meta/shop/customization_slot.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// The outfit shop: a tab for each of the selected character's categories, and a slot for each outfit of
/// the chosen one. Until the first purchase it points at the second outfit, and makes up its price.
class CustomizationWindow final : public WindowBase {
public:
    static void Describe(Type<CustomizationWindow>& type);

    static bool ShouldShowTutorial() { return Stored().GetInt(keys::ShowCustomizationTutorial, 1) == 1; }

    void Initialize() override;
    void Open() override;

    void UpdateData();
    void UpdateToggles(const std::vector<Ref<OutfitDataSO>>& currentCharacterOutfitDataSo);
    /// The outfits are those of a data asset.
    void SetData(const std::vector<OutfitData>& outfitData);
    Ref<CustomizationSlot> GetPreviousCustomizationSlot(std::size_t i) const;

    DesignerEvent<> tapPressed;

private:
    void SetUpTab(Toggle& tab, Ref<OutfitDataSO> category);
    Task AnnounceFirstTab();
    void ShowInSlot(std::size_t slot, const OutfitData& outfit, bool teaches);

    Ref<CustomizationSlot> customizationSlotTemplate;
    Ref<Transform> slotsParent;
    Ref<ToggleGroup> slotsToggleGroup;
    /// Its child "Icon" shows the category's sprite, and its localized label, if it has one, the title.
    Ref<Toggle> tabToggle;
    Ref<Transform> tabsParent;
    Ref<ToggleGroup> tabsToggleGroup;
    bool ignoreDefault = false;  ///< Default outfits get no slot, and all the others can be taken off.

    std::vector<Ref<Toggle>> _tabs;
    std::vector<Ref<CustomizationSlot>> _customizationSlots;
};

}  // namespace game
