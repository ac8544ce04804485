#pragma once

#include "engine/canvas/widgets.h"
#include "game/meta/outfits/outfit_data_so.h"

namespace game {

class BaseCurrency;

namespace keys {

/// 1, also when absent, until the first press of a buy button.
inline constexpr std::string_view ShowCustomizationTutorial = "ShowCustomizationTutorial";

}  // namespace keys

/// One outfit in the shop, to buy or to put on. The first that the player cannot afford, after one that
/// is owned or affordable, is "Free" for a video.
class CustomizationSlot final : public Component {
public:
    static void Describe(Type<CustomizationSlot>& type);

    /// Neither owned nor affordable.
    bool IsByAds() const { return _isByAds; }

    /// The outfit belongs to a data asset, and so outlives the slot.
    void SetData(const OutfitData& outfitData, Ref<CustomizationSlot> previousSlot, bool showTutorial);
    void UpdateState();
    void OnCurrencyChange(int gems);
    void Equip(bool equipped);
    void Buy();
    void SetToggleGroup(Ref<ToggleGroup> group) { equipButton->SetGroup(group); }
    /// Lets go of the outfit's controls, so that the slot can show another without touching this one.
    void ResetMe();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsFree() const { return _isByAds && _previousSlot && !_previousSlot->IsByAds(); }
    bool CanAfford() const;
    void OnVideoAvailableStateChanged();
    void OnBuyPressed();
    void OnVideoEarned();

    Ref<Image> itemImage;
    Ref<Image> currencyImage;
    Ref<SceneObject> equippedObject;
    Ref<SceneObject> lockedObject;  ///< Must cover the buy button, which does not mind the lock.
    Ref<RichText> unlockText;
    Ref<Button> buyButton;
    Ref<Toggle> equipButton;
    Ref<RichText> priceText;
    Ref<SceneObject> tutorialArrow;
    Ref<RichText> speedText;

    bool _isByAds = false;
    const OutfitData* _outfitData = nullptr;
    Ref<BaseCurrency> _gems;
    Ref<CustomizationSlot> _previousSlot;
};

}  // namespace game
