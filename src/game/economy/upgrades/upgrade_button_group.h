#pragma once

#include "game/economy/upgrades/upgrade_button.h"

namespace game {

/// A row of upgrade buttons of which only one may offer its video. The turn passes on when that one's
/// upgrade is bought.
class UpgradeButtonGroup final : public Component {
public:
    static void Describe(Type<UpgradeButtonGroup>& type);

    bool CanShowUpgradeAsRVCondition(const UpgradeButton& button, const UpgradeData& upgrade) const;

private:
    void OnCreate() override;

    bool HasTheTurn(const UpgradeButton& button) const { return group[_currentRVButton].Get() == &button; }
    void OnPurchasedEvent(Ref<UpgradeButton> button);
    void OnButtonClicked();
    Task RefreshAtEndOfFrame(Ref<UpgradeButton> button);

    std::vector<Ref<UpgradeButton>> group;

    std::size_t _currentRVButton = 0;
};

}  // namespace game
