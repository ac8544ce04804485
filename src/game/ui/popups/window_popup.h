#pragma once

#include "game/services/ads/ad_names.h"
#include "game/ui/popups/popup_slots.h"
#include "game/ui/popups/priority_queue.h"
#include "game/ui/windows/window_base_animated.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The game's one general pop-up, filled from a record. The pop-up gate lets one through at a time; the
/// others wait by priority, and each comes two seconds after the screen has become free.
class WindowPopup final : public WindowBaseAnimated {
public:
    using PopupData = game::PopupData;
    static void Describe(Type<WindowPopup>& type);

    /// Offers a rewarded video, and closes however that ends.
    static void ShowRewardedVideoPopup(std::string title, std::string description, std::string buttonText,
                                       std::string iconImageName, RewardedVideoName placement,
                                       Handler<> success);
    /// The record that such offers start from: everything but its texts and its picture.
    PopupData VideoOffer(RewardedVideoName placement, Handler<> success);

    /// Shows the record, or queues it unless its equal is showing or waiting. Nothing overrides the gate.
    void Init(PopupData data, bool overrideTutorial = false);
    void CheckPendingPopups();
    bool CurrentDataEquals(const PopupData& data) const {
        return _currentPopupData && _currentPopupData->Equals(data);
    }

    /// Does nothing: only a record opens the pop-up.
    void Open() override {}
    void Close() override;
    void CloseImmediate() override;

private:
    static constexpr std::size_t ButtonCount = 3;

    struct Loan {
        Ref<Transform> element;
        Ref<Transform> formerParent;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void Closed() override;

    void ScheduleCheck();
    void Show(PopupData data);
    void InitInternal(const PopupData& data);
    void SetButtonsLayout(PopupData::ButtonsLayout layout);
    void AddContent(Transform& element, PopupData::AdditionalContentPlacement placement);
    void RemoveAllAddedContent();

    Ref<Image> titleBackground;
    PopupText titleText;
    PopupText topDescriptionText;
    PopupText middleDescriptionText;
    PopupText bottomDescriptionText;
    std::vector<PopupButton> buttons;
    Ref<Button> closeButton;
    PopupImage popupImage;
    Ref<Image> panelImage;
    Ref<RectTransform> verticalButtonsPanel;
    Ref<RectTransform> horizontalButtonsPanel;
    Ref<VerticalLayoutGroup> windowVerticalLayoutGroup;
    Ref<ParticleSystem> levelUpParticleSystem;

    std::vector<Loan> addedContent;
    PriorityQueue<PopupData> _popupQueue;
    std::optional<PopupData> _currentPopupData;
};

}  // namespace game
