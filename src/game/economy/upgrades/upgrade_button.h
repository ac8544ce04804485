#pragma once

#include <functional>

#include "engine/canvas/widgets.h"
#include "engine/script/script.h"
#include "game/economy/upgrades/upgrade_data.h"
#include "game/services/ads/ad_names.h"

namespace game {

class BaseCurrency;
class GymBag;

/// Shows one upgrade's level, price and value, and buys its next level. To a player who is short, it can
/// offer the level for a video.
class UpgradeButton : public Component {
public:
    enum class Formatting { Float, Int_Floor, Int_Ceiling };

    static void Describe(Type<UpgradeButton>& type);

    const std::string& CurrencyType() const { return currencyType; }
    bool IsMaxed() const { return _upgradeData->IsMaxedOut(); }
    /// Whether the player cannot pay, and a video could.
    bool NeedsVideo() const;

    void UpdateUI();
    void OnClick();
    virtual void SetCurrentText();

    /// When set, it alone decides whether the video is offered.
    std::function<bool(const UpgradeButton&, const UpgradeData&)> CanShowUpgradeAsRVCondition;
    DesignerEvent<Ref<UpgradeButton>> onPurchasedEvent;
    DesignerEvent<> onClicked;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The upgrade's value, taken as `currentType` says.
    float CurrentValue() const;
    std::string Formatted(float value) const;
    /// Writes the value label, between its prefix and its suffix.
    void ShowCurrent(std::string_view text) const;

private:
    bool CanShowRV() const;
    void UpdateUIAsRV();
    void AnnouncePurchase();
    void OnVideoEarned();
    void OnVideoClosed();

    std::string currencyType = "Gems";
    std::string upgradeType;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;
    Ref<RichText> levelText;
    Ref<RichText> costText;
    Ref<RichText> currentText;
    Ref<Image> costIcon;
    Formatting currentType = Formatting::Float;
    std::string levelString = "LVL ";
    std::string formatting;
    std::string currentPrefix;
    std::string currentSuffix;
    ActionList onPurchased;
    ActionList onFailed;
    /// Raised by every refresh that leaves the button usable.
    DesignerEvent<> checkTutorial;
    RewardedVideoName rvName = RewardedVideoName::DefaultRewardedVideo;
    DesignerEvent<> onBecomeRewardedVideoUpgrade;
    DesignerEvent<> onRVSuccess;
    DesignerEvent<> onRVClosed;

    Ref<UpgradeData> _upgradeData;
    Sprite _defaultCostIcon;
    Ref<BaseCurrency> _currency;
    bool _showedAsRV = false;
};

/// Its value is the player's speed without the boost, as the speed readout shows it.
class UpgradeButtonSpeed final : public UpgradeButton {
public:
    void SetCurrentText() override;

private:
    Task ShowSpeedWhenKnown();
};

/// Its value is the gems in the bag, against what the bag holds.
class UpgradeButtonGymBag final : public UpgradeButton {
public:
    static void Describe(Type<UpgradeButtonGymBag>& type);

    void SetCurrentText() override;

private:
    void OnStart() override;

    Ref<GymBag> gymBag;
};

}  // namespace game
