/*
 * Replaces each button's own video test with one that also asks whose turn it is. The turn is the
 * index _currentRVButton, moved by a purchase from the button that holds it. Clicks and passed
 * turns both end in a refresh of the whole row, so the offer disappears from one button and
 * appears on the next together.
 */
#include "game/economy/upgrades/upgrade_button_group.h"

namespace game {

namespace {

constexpr int FirstLevelWithOffer = 3;

}  // namespace

void UpgradeButtonGroup::Describe(Type<UpgradeButtonGroup>& type) {
    type.Field("group", &UpgradeButtonGroup::group);
}

void UpgradeButtonGroup::OnCreate() {
    for (const Ref<UpgradeButton> button : group) {
        button->CanShowUpgradeAsRVCondition = [self = Ref(this)](const UpgradeButton& asking,
                                                                 const UpgradeData& upgrade) {
            // A button can outlive the group; the reference then tests false and no video is
            // offered.
            return self && self->CanShowUpgradeAsRVCondition(asking, upgrade);
        };
        button->onClicked.AddListener({this, &UpgradeButtonGroup::OnButtonClicked});
        button->onPurchasedEvent.AddListener({this, &UpgradeButtonGroup::OnPurchasedEvent});
    }
}

bool UpgradeButtonGroup::CanShowUpgradeAsRVCondition(const UpgradeButton& button,
                                                     const UpgradeData& upgrade) const {
    // Levels 1 and 2 get no offer, however short the player is.
    return upgrade.CurrentLevelDisplay() >= FirstLevelWithOffer && button.NeedsVideo() && HasTheTurn(button);
}

void UpgradeButtonGroup::OnPurchasedEvent(Ref<UpgradeButton> button) {
    if (!HasTheTurn(*button)) return;
    // Skips maxed upgrades and wraps round: in a row of three, index 2 is followed by 0. If all
    // are maxed, the loop stops after one full round, back where it began.
    for (std::size_t step = 0; step < group.size(); ++step) {
        _currentRVButton = (_currentRVButton + 1) % group.size();
        if (!group[_currentRVButton]->IsMaxed()) break;
    }
    OnButtonClicked();
}

void UpgradeButtonGroup::OnButtonClicked() {
    for (const Ref<UpgradeButton> button : group) {
        Log::Info("Refreshing " + button->GetObject().Name());
        RefreshAtEndOfFrame(button).Start();
    }
}

Task UpgradeButtonGroup::RefreshAtEndOfFrame(Ref<UpgradeButton> button) {
    co_await EndOfFrame();
    button->UpdateUI();
}

}  // namespace game
