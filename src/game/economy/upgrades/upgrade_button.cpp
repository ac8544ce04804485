/*
 * Ties one button to the upgrade and the currency it looks up on creation. Level-ups, balance
 * changes, generated gems, video availability and closed ads all lead to UpdateUI, which redraws
 * the button from scratch. That refresh settles whether the level is sold for currency or for a
 * video and records the answer in _showedAsRV, which OnClick checks before starting a video. The
 * value label is a virtual last step, replaced by the two subclasses with a speed and a gem count.
 */
#include "game/economy/upgrades/upgrade_button.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/gym/gym_bag.h"
#include "game/meta/gym/gym_events.h"
#include "game/running/runner/player_speed_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/overlays/speed_display.h"

namespace game {

namespace {

constexpr float FadedAlpha = 0.5f;

}  // namespace

// The references marked Required are used below without a null test. currentText is optional,
// which is why ShowCurrent tests it.
void UpgradeButton::Describe(Type<UpgradeButton>& type) {
    type.Field("currencyType", &UpgradeButton::currencyType);
    type.Field("upgradeType", &UpgradeButton::upgradeType).Required();
    type.Field("canvasGroup", &UpgradeButton::canvasGroup).Required();
    type.Field("button", &UpgradeButton::button).Required();
    type.Field("levelText", &UpgradeButton::levelText).Required();
    type.Field("costText", &UpgradeButton::costText).Required();
    type.Field("currentText", &UpgradeButton::currentText);
    type.Field("costIcon", &UpgradeButton::costIcon).Required();
    type.Field("currentType", &UpgradeButton::currentType);
    type.Field("levelString", &UpgradeButton::levelString);
    type.Field("formatting", &UpgradeButton::formatting);
    type.Field("currentPrefix", &UpgradeButton::currentPrefix);
    type.Field("currentSuffix", &UpgradeButton::currentSuffix);
    type.Field("onPurchased", &UpgradeButton::onPurchased);
    type.Field("onFailed", &UpgradeButton::onFailed);
    type.Field("checkTutorial", &UpgradeButton::checkTutorial);
    type.Field("rvName", &UpgradeButton::rvName);
    type.Field("onBecomeRewardedVideoUpgrade", &UpgradeButton::onBecomeRewardedVideoUpgrade);
    type.Field("onRVSuccess", &UpgradeButton::onRVSuccess);
    type.Field("onRVClosed", &UpgradeButton::onRVClosed);
    type.Field("onPurchasedEvent", &UpgradeButton::onPurchasedEvent);
    type.Field("onClicked", &UpgradeButton::onClicked);
    type.Field("_showedAsRV", &UpgradeButton::_showedAsRV);
    type.Method("UpdateUI", &UpgradeButton::UpdateUI);
    type.Method("SetCurrentText", &UpgradeButton::SetCurrentText);
}

// Both type names must match something that exists, since the upgrade and the currency found here
// are used at once. OnDestroy takes the level and balance listeners off again with the same object
// and method pairs.
void UpgradeButton::OnCreate() {
    _upgradeData = IdleUpgradesData::Instance()->GetUpgrade(upgradeType);
    _upgradeData->onLevelIncreased.AddListener({this, &UpgradeButton::UpdateUI});
    // Drops handlers attached earlier, so that a click does not run them beside OnClick.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener({this, &UpgradeButton::OnClick});
    _currency = CurrencyController::Instance()->GetCurrency(currencyType);
    _currency->OnChanged.AddListener({this, &UpgradeButton::UpdateUI});
    // Must be read before the first refresh: UpdateUIAsRV swaps the sprite for the video icon, and
    // UpdateUI needs this copy to put it back.
    _defaultCostIcon = costIcon->GetSprite();
}

void UpgradeButton::OnStart() {
    EventManager::Instance()->RegisterForEvent(events::OnGymBagGenerateGem, {this, &UpgradeButton::UpdateUI});
    AdsManager::OnVideoAvailableStateChanged().Add({this, &UpgradeButton::UpdateUI});
    AdsManager::OnAnyAdClosed().Add({this, &UpgradeButton::UpdateUI});
    UpdateUI();
}

void UpgradeButton::OnDestroy() {
    if (_upgradeData) _upgradeData->onLevelIncreased.RemoveListener({this, &UpgradeButton::UpdateUI});
    if (_currency) _currency->OnChanged.RemoveListener({this, &UpgradeButton::UpdateUI});
    EventManager::UnRegisterForEvent(events::OnGymBagGenerateGem, {this, &UpgradeButton::UpdateUI});
    AdsManager::OnVideoAvailableStateChanged().Remove({this, &UpgradeButton::UpdateUI});
    AdsManager::OnAnyAdClosed().Remove({this, &UpgradeButton::UpdateUI});
}

// A balance equal to the cost is enough to pay: at a cost of 50, a balance of 49 needs a video and
// 50 does not.
bool UpgradeButton::NeedsVideo() const {
    return !IsMaxed() && _currency->Current() < _upgradeData->GetCost() &&
           AdsManager::RewardedVideoAvailable();
}

// The custom condition replaces NeedsVideo instead of adding to it, so one that cares about the
// balance has to call NeedsVideo itself, as UpgradeButtonGroup does.
bool UpgradeButton::CanShowRV() const {
    return CanShowUpgradeAsRVCondition ? CanShowUpgradeAsRVCondition(*this, *_upgradeData) : NeedsVideo();
}

void UpgradeButton::UpdateUI() {
    const Ref<IdleUpgradesData> upgrades = IdleUpgradesData::Instance();
    levelText->SetText(Format("{0}{1}", Localized(levelString), upgrades->GetDisplayLevel(upgradeType)));
    costText->SetText(IsMaxed() ? Localized(upgrades->MaxText) : upgrades->GetCostString(upgradeType));
    button->SetInteractable(upgrades->CanBuyUpgrade(upgradeType, currencyType) && !IsMaxed());
    // Clears what an earlier video offer left behind. Without these two resets the button would
    // keep the video icon and the flag after the player could pay again.
    costIcon->SetSprite(_defaultCostIcon);
    _showedAsRV = false;

    // Runs after the paying state is set, because it overwrites the price, the icon and the
    // interactable flag. The tutorial check and the fade below must read the final flag.
    if (CanShowRV()) UpdateUIAsRV();
    if (button->Interactable()) checkTutorial.Invoke();
    canvasGroup->SetAlpha(button->Interactable() ? 1 : FadedAlpha);
    SetCurrentText();
}

void UpgradeButton::UpdateUIAsRV() {
    // Asked again because a custom condition may offer a video without checking for one. The
    // button then reads as free but stays disabled.
    button->SetInteractable(AdsManager::RewardedVideoAvailable());
    costIcon->SetSprite(AdsManager::Instance()->RewardedVideoIcon());
    costText->SetText(Localized("FREE"));
    // Raised on each refresh that shows the offer, not just when the offer first appears.
    onBecomeRewardedVideoUpgrade.Invoke();
    _showedAsRV = true;
}

void UpgradeButton::OnClick() {
    const Ref<IdleUpgradesData> upgrades = IdleUpgradesData::Instance();
    // The offer must hold now and also have been drawn. A player who was shown a price is
    // therefore never sent to a video, and an offer that has lapsed falls through to the currency
    // purchase.
    if (CanShowRV() && _showedAsRV) {
        onClicked.Invoke();
        upgrades->TryIncreaseLevelByRV({this, &UpgradeButton::OnVideoEarned},
                                       {this, &UpgradeButton::OnVideoClosed}, rvName, upgradeType);
        return;
    }
    if (upgrades->TryIncreaseLevel(upgradeType, currencyType)) {
        AnnouncePurchase();
    } else {
        onFailed.Start(GetObject());
    }
    // A refused purchase is refreshed too. After a successful one this has to follow
    // AnnouncePurchase, during which a group may pass its video turn to another button.
    UpdateUI();
    onClicked.Invoke();
}

// Shared by the currency and the video path. The event carries the button itself, so that a
// listener serving several buttons can tell whose upgrade was bought.
void UpgradeButton::AnnouncePurchase() {
    onPurchased.Start(GetObject());
    onPurchasedEvent.Invoke(this);
}

void UpgradeButton::OnVideoEarned() {
    onRVSuccess.Invoke();
    AnnouncePurchase();
    UpdateUI();
}

// Raises onClicked a second time for the same click, the first being before the video started. In
// a group this refreshes the whole row again.
void UpgradeButton::OnVideoClosed() {
    onClicked.Invoke();
    onRVClosed.Invoke();
}

// A value of 2.5 gives 2 for Int_Floor, 3 for Int_Ceiling and 2.5 otherwise.
float UpgradeButton::CurrentValue() const {
    switch (currentType) {
        case Formatting::Int_Floor: return static_cast<float>(_upgradeData->GetIntervalFloor());
        case Formatting::Int_Ceiling: return static_cast<float>(_upgradeData->GetIntervalCeil());
        default: return _upgradeData->GetInterval();
    }
}

std::string UpgradeButton::Formatted(float value) const {
    return FormatValue(value, formatting);
}

void UpgradeButton::ShowCurrent(std::string_view text) const {
    if (currentText) currentText->SetText(fmt::format("{}{}{}", currentPrefix, text, currentSuffix));
}

void UpgradeButton::SetCurrentText() {
    ShowCurrent(Formatted(CurrentValue()));
}

void UpgradeButtonSpeed::SetCurrentText() {
    ShowSpeedWhenKnown().Start();
}

Task UpgradeButtonSpeed::ShowSpeedWhenKnown() {
    // A refresh can come before the controller exists, so the label keeps its old text until then.
    // Several refreshes may wait at once; each writes the speed read after its own wait.
    co_await Until([] { return static_cast<bool>(PlayerSpeedController::Instance()); });
    ShowCurrent(Formatted(SpeedDisplay::ConvertToMilesPerHour(PlayerSpeedController::Speed())));
}

void UpgradeButtonGymBag::Describe(Type<UpgradeButtonGymBag>& type) {
    type.Base<UpgradeButton>();
    type.Field("gymBag", &UpgradeButtonGymBag::gymBag).Required();
}

void UpgradeButtonGymBag::OnStart() {
    // A gem added to the bag alters just the value label, so this skips the full refresh. The base
    // OnStart is still needed for the other subscriptions and the first drawing.
    gymBag->onGemAdded.AddListener({this, &UpgradeButtonGymBag::SetCurrentText});
    UpgradeButton::OnStart();
}

void UpgradeButtonGymBag::SetCurrentText() {
    // With 3 gems and a value of 10 in a whole-number format, this reads "3/10".
    ShowCurrent(fmt::format("{}/{}", GymBag::Gems(), Formatted(CurrentValue())));
}

}  // namespace game
