/*
 * Draws one outfit and carries out its purchase and its putting on. SetData fills the slot, and
 * changes of the gems, of video availability or of any purchased outfit redraw it through the
 * listeners set in OnCreate, which must have run first because SetData reads the balance. A
 * purchase is paid from the balance or, after a rewarded video, from gems credited for it; both
 * ways end in Buy. ResetMe drops the outfit, after which the update handlers do nothing until the
 * next SetData.
 */
#include "game/meta/shop/customization_slot.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/core/numbers/string_extensions.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

namespace {

constexpr std::string_view UpdateCustomizationSlots = "Customization/UpdateCustomizationSlots";
constexpr Color LockedTint{0, 0, 0, 0.5f};

}  // namespace

void CustomizationSlot::Describe(Type<CustomizationSlot>& type) {
    type.Field("itemImage", &CustomizationSlot::itemImage).Required();
    type.Field("currencyImage", &CustomizationSlot::currencyImage).Required();
    type.Field("equippedObject", &CustomizationSlot::equippedObject).Required();
    type.Field("lockedObject", &CustomizationSlot::lockedObject).Required();
    type.Field("unlockText", &CustomizationSlot::unlockText).Required();
    type.Field("buyButton", &CustomizationSlot::buyButton).Required();
    type.Field("equipButton", &CustomizationSlot::equipButton).Required();
    type.Field("priceText", &CustomizationSlot::priceText).Required();
    type.Field("tutorialArrow", &CustomizationSlot::tutorialArrow).Required();
    type.Field("speedText", &CustomizationSlot::speedText).Required();
    type.Method("UpdateState", &CustomizationSlot::UpdateState);
}

void CustomizationSlot::OnCreate() {
    EventManager::Instance()->RegisterForEvent(UpdateCustomizationSlots,
                                               {this, &CustomizationSlot::UpdateState});
    _gems = CurrencyController::Instance()->GetCurrency<Gems>();
    _gems->OnChanged.AddListener({this, &CustomizationSlot::OnCurrencyChange});
    AdsManager::OnVideoAvailableStateChanged().Add({this, &CustomizationSlot::OnVideoAvailableStateChanged});
}

void CustomizationSlot::OnDestroy() {
    // Goes through the static function, so tearing down does not ask for the manager's instance.
    // The gems are null if OnCreate never got to them.
    EventManager::UnRegisterForEvent(UpdateCustomizationSlots, {this, &CustomizationSlot::UpdateState});
    if (_gems) _gems->OnChanged.RemoveListener({this, &CustomizationSlot::OnCurrencyChange});
    AdsManager::OnVideoAvailableStateChanged().Remove(
        {this, &CustomizationSlot::OnVideoAvailableStateChanged});
}

void CustomizationSlot::SetData(const OutfitData& outfitData, Ref<CustomizationSlot> previousSlot,
                                bool showTutorial) {
    _outfitData = &outfitData;
    _previousSlot = previousSlot;

    itemImage->SetSprite(outfitData.Sprite);
    itemImage->SetColor(outfitData.Unlocked() ? Color::White() : LockedTint);
    equippedObject->SetActive(outfitData.Equipped());
    lockedObject->SetActive(!outfitData.Unlocked());
    unlockText->SetText(Format(Localized("Level {0}"), outfitData.UnlockLevel));
    // The multiplier is the bonus alone: 0.15 shows as +15%, and 0 hides the text.
    speedText->SetText(Format("SPEED <color=green>+{0:F0}% </color>", outfitData.SpeedMultiplier * 100));
    speedText->GetObject().SetActive(outfitData.SpeedMultiplier > 0);
    tutorialArrow->SetActive(showTutorial);

    buyButton->GetObject().SetActive(!outfitData.Bought());
    // SetData runs again on every redraw. Without this each redraw would add another handler, and
    // one press would buy several times.
    buyButton->onClick.RemoveAllListeners();
    buyButton->onClick.AddListener({this, &CustomizationSlot::OnBuyPressed});

    // Turning it on turns the others of the tab off, and each of them takes its outfit off.
    equipButton->onValueChanged.RemoveAllListeners();
    equipButton->GetObject().SetActive(outfitData.Bought());
    if (outfitData.Equipped()) equipButton->SetIsOn(true);
    // Attached only after the toggle is set, because Equip redraws the slot through SetData and
    // would otherwise be called from within it.
    equipButton->onValueChanged.AddListener({this, &CustomizationSlot::Equip});

    OnCurrencyChange(_gems->Current());
}

void CustomizationSlot::UpdateState() {
    // A redraw passes false, so the tutorial arrow goes out with the first one.
    if (_outfitData) SetData(*_outfitData, _previousSlot, false);
}

void CustomizationSlot::ResetMe() {
    _outfitData = nullptr;
    buyButton->onClick.RemoveAllListeners();
    // Must come before the toggle goes off below: Equip uses the outfit without a null check, and
    // the outfit is already gone.
    equipButton->onValueChanged.RemoveAllListeners();
    // Hidden, the toggle is out of its group, which might not let it go off.
    equipButton->GetObject().SetActive(false);
    equipButton->SetIsOn(false);
}

void CustomizationSlot::OnCurrencyChange(int gems) {
    if (!_outfitData) return;
    // IsFree reads this flag from the previous slot, so slots have to be filled in order. With 100
    // gems and unowned outfits at 50, 200 and 300, the flags are false, true, true: the second is
    // free for a video, and the third shows its price.
    _isByAds = gems < _outfitData->Price && !_outfitData->Bought();
    priceText->SetText(IsFree() ? Localized("Free") : StringExtensions::FormatNumber(_outfitData->Price));
    currencyImage->SetSprite(IsFree() ? CurrencyController::Instance()->FreeAdsIcon() : _gems->Icon);
    OnVideoAvailableStateChanged();
}

void CustomizationSlot::OnVideoAvailableStateChanged() {
    if (_outfitData)
        buyButton->SetInteractable(CanAfford() || (IsFree() && AdsManager::RewardedVideoAvailable()));
}

bool CustomizationSlot::CanAfford() const {
    return _gems->Current() >= _outfitData->Price;
}

void CustomizationSlot::OnBuyPressed() {
    Stored().SetInt(keys::ShowCustomizationTutorial, 0);
    if (CanAfford()) return Buy();

    // The game stands still during the video. Both callbacks set the time scale back to 1.
    Time::SetScale(0);
    AdsManager::Instance()->ShowRewardedAd({this, &CustomizationSlot::OnVideoEarned},
                                           {this, [] { Time::SetScale(1); }}, RewardedVideoName::outfit);
}

void CustomizationSlot::OnVideoEarned() {
    // Comes before the check, so that the game resumes even if the slot was reset during the
    // video.
    Time::SetScale(1);
    if (!_outfitData) return;
    // Adds the whole price, not just what is missing: with 30 gems and a price of 100 the balance
    // becomes 130 before Buy.
    _gems->Add(_outfitData->Price);
    if (CanAfford()) Buy();
}

void CustomizationSlot::Buy() {
    _outfitData->Buy();
    // The purchase can be refused. The outfit is then not put on, and no slot is told to redraw.
    if (!_outfitData->Bought()) return;
    _outfitData->Equip(true);
    // Raised last, so that every slot redraws with the outfit already bought and equipped.
    EventManager::Instance()->RaiseEvent(UpdateCustomizationSlots);
}

void CustomizationSlot::Equip(bool equipped) {
    _outfitData->Equip(equipped);
    UpdateState();
}

}  // namespace game
