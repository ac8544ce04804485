/*
 * Fills the outfit shop from the selected character's data, reusing its tab and slot copies
 * instead of destroying them. Opening the window or selecting a character runs UpdateData, which
 * sets up the tabs and shows the first category; choosing a tab later calls SetData for that
 * category alone. SetData clears all slots before it fills any, and fills them in order, because
 * each slot looks at the one before it.
 */
#include "game/meta/shop/customization_window.h"

#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/ui/localization/localized_element.h"

namespace game {

namespace {

constexpr std::size_t TutorialOutfit = 1;

/// Shows `count` of the copies, making more as needed, and hides the rest.
template <class T>
void ShowCopies(std::vector<Ref<T>>& copies, std::size_t count, Ref<T> original, Ref<Transform> parent) {
    // The list only grows. With 5 copies and a count of 3, nothing is made and the last two are
    // hidden.
    while (copies.size() < count) {
        copies.push_back(Instantiate(original, parent));
        copies.back()->GetObject().SetName(original->GetObject().Name() + std::to_string(copies.size()));
    }
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i]->GetObject().SetActive(i < count);
}

}  // namespace

void CustomizationWindow::Describe(Type<CustomizationWindow>& type) {
    type.Base<WindowBase>();
    type.Field("customizationSlotTemplate", &CustomizationWindow::customizationSlotTemplate).Required();
    type.Field("slotsParent", &CustomizationWindow::slotsParent).Required();
    type.Field("slotsToggleGroup", &CustomizationWindow::slotsToggleGroup).Required();
    type.Field("tabToggle", &CustomizationWindow::tabToggle).Required();
    type.Field("tabsParent", &CustomizationWindow::tabsParent).Required();
    type.Field("tabsToggleGroup", &CustomizationWindow::tabsToggleGroup).Required();
    type.Field("ignoreDefault", &CustomizationWindow::ignoreDefault);
    type.Field("tapPressed", &CustomizationWindow::tapPressed);
    type.Method("UpdateData", &CustomizationWindow::UpdateData);
}

void CustomizationWindow::Initialize() {
    WindowBase::Initialize();
    slotsToggleGroup->SetAllowSwitchOff(ignoreDefault);
    // A selection rebuilds the tabs and slots whether or not the window is open.
    CharacterSelectionData::Instance()->onCharacterSelected.AddListener(
        {this, &CustomizationWindow::UpdateData});
}

void CustomizationWindow::Open() {
    WindowBase::Open();
    UpdateData();
}

void CustomizationWindow::UpdateData() {
    const auto& categories = CharacterSelectionData::Instance()->GetCurrentCharacter().OutfitDataSo;
    UpdateToggles(categories);
    // Throws for a character without categories, so each needs at least one.
    SetData(categories.at(0)->objects);
}

void CustomizationWindow::UpdateToggles(const std::vector<Ref<OutfitDataSO>>& currentCharacterOutfitDataSo) {
    ShowCopies(_tabs, currentCharacterOutfitDataSo.size(), tabToggle, tabsParent);
    for (std::size_t i = 0; i < currentCharacterOutfitDataSo.size(); ++i)
        SetUpTab(*_tabs[i], currentCharacterOutfitDataSo[i]);
    _tabs.at(0)->SetIsOn(true);
    AnnounceFirstTab().Start();
}

void CustomizationWindow::SetUpTab(Toggle& tab, Ref<OutfitDataSO> category) {
    tab.SetGroup(tabsToggleGroup);
    tab.GetObject().FindChild("Icon")->GetComponent<Image>()->SetSprite(category->Sprite);
    if (const auto title = tab.GetComponentInChildren<LocalizedElement>()) {
        title->key = {category->DisplayName};
        // Tabs are reused between characters, so the label may still hold the text of an earlier
        // category.
        title->ClearCache();
        title->UpdateLanguage();
    }

    const auto show = [this, category](bool chosen) {
        // The tab being left reports false. Ignoring it means that a switch fills the slots once,
        // from the newly chosen tab.
        if (!chosen) return;
        SetData(category->objects);
        tapPressed.Invoke();
    };
    tab.onValueChanged.RemoveAllListeners();
    tab.onValueChanged.AddListener({this, show});
}

Task CustomizationWindow::AnnounceFirstTab() {
    co_await NextFrame();
    // Another tab may have been chosen during the frame in between, and the first must not take
    // the slots back. Invoking the event by hand runs the tab's handler, and with it tapPressed,
    // even though the toggle does not change.
    if (_tabs[0]->IsOn()) _tabs[0]->onValueChanged.Invoke(true);
}

void CustomizationWindow::SetData(const std::vector<OutfitData>& outfitData) {
    const auto getsSlot = [this](const OutfitData& outfit) { return !ignoreDefault || !outfit.Default; };
    // All slots let go before any is filled. Turning on one toggle turns off the others of its
    // group, and a slot still holding its old handler would then take its outfit off.
    for (const Ref<CustomizationSlot> slot : _customizationSlots) slot->ResetMe();
    ShowCopies(_customizationSlots, std::ranges::count_if(outfitData, getsSlot), customizationSlotTemplate,
               slotsParent);

    std::size_t slot = 0;
    // The index k counts all outfits, while slot counts only those shown. If outfit 0 is a default
    // one and ignored, outfit 1 goes to slot 0 and is still the tutorial's.
    for (std::size_t k = 0; k < outfitData.size(); ++k) {
        if (getsSlot(outfitData[k]))
            ShowInSlot(slot++, outfitData[k], k == TutorialOutfit && ShouldShowTutorial());
    }
    if (const Ref<Transform> holder = slotsParent->Parent()) RebuildLayout(holder->GetObject());
}

void CustomizationWindow::ShowInSlot(std::size_t slot, const OutfitData& outfit, bool teaches) {
    const Ref<Gems> gems = CurrencyController::Instance()->GetCurrency<Gems>();
    if (teaches && !outfit.CanBuy() && gems->Current() < outfit.Price) {
        // A damaged balance below 0 counts as the 0 that the wallet keeps for it, so that the lesson's
        // credit is the price at most and brings the balance to it.
        if (gems->Current() < 0) gems->SetCurrent(0);
        // With a price of 100 and a balance of 30 this adds 70. CanBuy is asked again below, after
        // the credit, to decide on the arrow.
        gems->Add(Saturate(std::int64_t{outfit.Price} - gems->Current()));
    }

    _customizationSlots[slot]->SetToggleGroup(slotsToggleGroup);
    _customizationSlots[slot]->SetData(outfit, GetPreviousCustomizationSlot(slot),
                                       teaches && outfit.CanBuy());
}

Ref<CustomizationSlot> CustomizationWindow::GetPreviousCustomizationSlot(std::size_t i) const {
    // The first slot has no predecessor and is therefore never offered for a video.
    return i == 0 ? nullptr : _customizationSlots.at(i - 1);
}

}  // namespace game
