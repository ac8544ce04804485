/*
 * Two components that watch a currency and report on the outfits of the selected character: one
 * switches a hint object, the other raises an event with a yes or no. Both look the character up
 * at each check, but selecting another one does not itself cause a check.
 */
#include "game/meta/shop/outfit_alerts.h"

#include "game/economy/wallet/currency_controller.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/meta/outfits/outfit_data_so.h"

namespace game {

namespace {

const std::vector<Ref<OutfitDataSO>>& Categories() {
    return CharacterSelectionData::Instance()->GetCurrentCharacter().OutfitDataSo;
}

}  // namespace

void CheckIfOutfitTutorialShouldShow::Describe(Type<CheckIfOutfitTutorialShouldShow>& type) {
    type.Field("currencyType", &CheckIfOutfitTutorialShouldShow::currencyType).Required();
    type.Field("tutorial", &CheckIfOutfitTutorialShouldShow::tutorial).Required();
}

void CheckIfOutfitTutorialShouldShow::OnCreate() {
    _currency = CurrencyController::Instance()->GetCurrency(currencyType);
    // Without a currency of the configured type nothing is listened to, and the hint stays as it
    // was.
    if (_currency) _currency->OnChanged.AddListener({this, &CheckIfOutfitTutorialShouldShow::Check});
}

void CheckIfOutfitTutorialShouldShow::OnDestroy() {
    if (_currency) _currency->OnChanged.RemoveListener({this, &CheckIfOutfitTutorialShouldShow::Check});
}

void CheckIfOutfitTutorialShouldShow::Check() {
    // Index 1 is the outfit that CustomizationWindow teaches with. A first category with fewer
    // than two outfits makes at() throw.
    tutorial->SetActive(!Categories().empty() && Categories()[0]->objects.at(1).CanBuy());
}

void OutfitBuyAvailabilityCheck::Describe(Type<OutfitBuyAvailabilityCheck>& type) {
    type.Field("outfitAvailableForPurchase", &OutfitBuyAvailabilityCheck::outfitAvailableForPurchase);
}

void OutfitBuyAvailabilityCheck::OnStart() {
    _gems = CurrencyController::Instance()->GetCurrency<Gems>();
    _gems->OnChanged.AddListener({this, &OutfitBuyAvailabilityCheck::Check});
    // Reports once at the start, without waiting for the first change.
    Check(_gems->Current());
}

void OutfitBuyAvailabilityCheck::OnDestroy() {
    if (_gems) _gems->OnChanged.RemoveListener({this, &OutfitBuyAvailabilityCheck::Check});
}

void OutfitBuyAvailabilityCheck::Check(int amount) {
    const auto isWithinReach = [amount](const OutfitData& outfit) {
        // An exact match is enough: 100 gems reach an unowned outfit priced 100.
        return outfit.Price <= amount && !outfit.Bought();
    };
    outfitAvailableForPurchase.Invoke(std::ranges::any_of(Categories(), [&](Ref<OutfitDataSO> category) {
        return std::ranges::any_of(category->objects, isWithinReach);
    }));
}

}  // namespace game
