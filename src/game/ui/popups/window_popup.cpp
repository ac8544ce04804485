/*
 * Takes a pop-up record from request to close. Init shows it if the UI state machine lets it
 * through, and otherwise queues it; Show stores it as the current record and fills the widgets
 * from it. Closed drops the record, gives back borrowed content and tells the state machine that
 * the pop-up is gone. Waiting records are fetched one at a time by a delayed check, which two
 * events set off.
 */
#include "game/ui/popups/window_popup.h"

#include "engine/graphics/particles/particle_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/core/state/ui_state_manager.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

constexpr std::string_view OnTutorialEnded = "OnTutorialEnded";
constexpr float PauseBetweenPopups = 2;

// This makes the transition and does not merely ask about it, so a successful opening must be
// followed by Show, and later by the closing transition in Closed.
bool PassGate(UIStateTransition transition) {
    return UIStateManager::Instance()->FSM().MakeTransition(transition);
}

void MoveUnder(Transform& element, Transform& parent) {
    element.SetParent(parent, false);
    element.SetLocalScale(Vec3(1));
}

}  // namespace

void WindowPopup::Describe(Type<WindowPopup>& type) {
    type.Base<WindowBaseAnimated>();
    type.Field("titleBackground", &WindowPopup::titleBackground).Required();
    type.Field("titleText", &WindowPopup::titleText).Required();
    type.Field("topDescriptionText", &WindowPopup::topDescriptionText).Required();
    type.Field("middleDescriptionText", &WindowPopup::middleDescriptionText).Required();
    type.Field("bottomDescriptionText", &WindowPopup::bottomDescriptionText).Required();
    type.Field("buttons", &WindowPopup::buttons).Required();
    type.Field("closeButton", &WindowPopup::closeButton).Required();
    type.Field("popupImage", &WindowPopup::popupImage).Required();
    type.Field("panelImage", &WindowPopup::panelImage).Required();
    type.Field("verticalButtonsPanel", &WindowPopup::verticalButtonsPanel).Required();
    type.Field("horizontalButtonsPanel", &WindowPopup::horizontalButtonsPanel).Required();
    type.Field("windowVerticalLayoutGroup", &WindowPopup::windowVerticalLayoutGroup).Required();
    type.Field("levelUpParticleSystem", &WindowPopup::levelUpParticleSystem);
    type.Method("CheckPendingPopups", &WindowPopup::CheckPendingPopups);
}

void WindowPopup::OnCreate() {
    if (buttons.size() != ButtonCount)
        Log::Error("WindowPopup must have 3 buttons assigned to buttons array!");
    for (const std::string_view event : {events::OnAllUIClosed, OnTutorialEnded}) {
        EventManager::Instance()->RegisterForEvent(event, {this, &WindowPopup::ScheduleCheck});
    }
}

void WindowPopup::OnDestroy() {
    for (const std::string_view event : {events::OnAllUIClosed, OnTutorialEnded}) {
        EventManager::UnRegisterForEvent(event, {this, &WindowPopup::ScheduleCheck});
    }
    // The window can be destroyed while a record is showing, and the polls would then still be
    // scheduled.
    for (const PopupButton& button : buttons) button.CancelInteractableCheck();
}

void WindowPopup::ShowRewardedVideoPopup(std::string title, std::string description, std::string buttonText,
                                         std::string iconImageName, RewardedVideoName placement,
                                         Handler<> success) {
    const Ref<WindowPopup> window = WindowManager::Open<WindowPopup>();
    PopupData data = window->VideoOffer(placement, std::move(success));
    data.titleSettings.text = std::move(title);
    data.middleDescriptionSettings.text = std::move(description);
    data.middleDescriptionSettings.fontSize = 30;
    data.imageSettings.spriteName = std::move(iconImageName);
    data.imageSettings.imageColor = Color::Black();
    data.button1Settings.text = std::move(buttonText);
    window->Init(std::move(data));
}

PopupData WindowPopup::VideoOffer(RewardedVideoName placement, Handler<> success) {
    // The reward is given before the window is told to close.
    const Handler<> earned(this, [this, success = std::move(success)] {
        success();
        Close();
    });

    PopupData data = PopupData::Default();
    data.titleSettings.fontType = FontType::OdudaSemiBold;
    data.titleSettings.fontSize = 32;
    data.titleSettings.textAnchor = Alignment::Center;
    data.titleBackgroundColor = Color::Parse("#3E60E4").value();
    data.middleDescriptionSettings.color = Color::Parse("#4B60E0").value();
    data.imageSettings.imageWidth = data.imageSettings.imageHeight = 150;

    // The name refers to the settings inside the record, so the changes below go into what is
    // returned.
    PopupButton::Settings& watch = data.button1Settings = PopupButton::Settings::YellowClaimButtonWithAd();
    watch.color = Color::Parse("#65DD58").value();
    // This is polled while the offer is showing, so the button follows the availability of an ad.
    watch.UpdateInteractable = &AdsManager::RewardedVideoAvailable;
    // Pressing the button does not itself close the window here; the ad is handed two handlers,
    // one that rewards and closes and one that just closes.
    watch.action = Handler<>(this, [this, earned, placement] {
        AdsManager::Instance()->ShowRewardedAd(earned, {this, &WindowPopup::Close}, placement);
    });
    return data;
}

void WindowPopup::Init(PopupData data, bool /*overrideTutorial*/) {
    // The queue is not consulted first: a record that arrives during the pause, with the gate
    // open, is shown ahead of those waiting.
    if (PassGate(UIStateTransition::OPENING_POPUP)) return Show(std::move(data));
    // Equal records are turned away only at this point, so a pop-up that has already closed can be
    // shown again.
    if (!_popupQueue.Contains(data) && !CurrentDataEquals(data)) _popupQueue.Enqueue(std::move(data));
}

void WindowPopup::CheckPendingPopups() {
    // The count must be tested first, since passing the gate with nothing to show would leave it
    // shut. If the gate refuses, the record stays queued until another event starts a check.
    if (_popupQueue.Count() > 0 && PassGate(UIStateTransition::OPENING_POPUP)) Show(_popupQueue.Dequeue());
}

void WindowPopup::ScheduleCheck() {
    ActionScheduler::Instance()->LoadDelayedAction(Handler<>(this, &WindowPopup::CheckPendingPopups),
                                                   PauseBetweenPopups);
}

void WindowPopup::Close() {
    WindowBaseAnimated::Close();
    // The particles are optional. Stopping ends the emission, and clearing removes those still in
    // the air.
    if (!levelUpParticleSystem) return;
    levelUpParticleSystem->Stop();
    levelUpParticleSystem->Clear();
}

void WindowPopup::CloseImmediate() {
    WindowBaseAnimated::CloseImmediate();
    // Otherwise the gate would stay shut for the rest of the scene.
    Closed();
}

void WindowPopup::Closed() {
    WindowBaseAnimated::Closed();
    // CloseImmediate calls this explicitly, so it must bear being called more than once: without a
    // current record there is nothing left to undo.
    if (!_currentPopupData) return;
    _currentPopupData.reset();
    RemoveAllAddedContent();
    for (const PopupButton& button : buttons) button.CancelInteractableCheck();
    // The gate opens last, when the content has been returned and the polls have stopped, so that
    // this clean-up cannot touch the next pop-up.
    PassGate(UIStateTransition::CLOSING_POPUP);
}

void WindowPopup::Show(PopupData data) {
    // The base version is named because this class's own Open does nothing.
    WindowBaseAnimated::Open();
    // The widgets are filled from the stored record, as the parameter has been moved from.
    InitInternal(_currentPopupData.emplace(std::move(data)));
}

void WindowPopup::InitInternal(const PopupData& data) {
    if (levelUpParticleSystem) {
        levelUpParticleSystem->GetObject().SetActive(data.useLevelupParticles);
        if (data.useLevelupParticles) levelUpParticleSystem->Play();
    }
    windowVerticalLayoutGroup->SetSpacing(data.elementsSpacing);

    topDescriptionText.SetData(data.topDescriptionSettings);
    bottomDescriptionText.SetData(data.bottomDescriptionSettings);
    middleDescriptionText.SetData(data.middleDescriptionSettings);
    titleText.SetData(data.titleSettings);
    // OnCreate merely logs a wrong number of buttons; with fewer than three, these lookups throw.
    buttons.at(0).SetButtonDetails(data.button1Settings);
    buttons.at(1).SetButtonDetails(data.button2Settings);
    buttons.at(2).SetButtonDetails(data.button3Settings);
    panelImage->SetColor(data.BackgroundColor);
    titleBackground->SetColor(data.titleBackgroundColor);
    popupImage.SetData(data.imageSettings);

    // A record's own action is used instead of Close, not in addition to it.
    Extensions::SetButtonAction(
        *closeButton, data.closeButtonAction ? data.closeButtonAction : Handler<>(this, &WindowPopup::Close));
    closeButton->GetObject().SetActive(data.showCloseButton);

    SetButtonsLayout(data.buttonsLayout);
    for (const Ref<RectTransform> element : data.additionalContent) {
        if (element) AddContent(element->GetTransform(), data.additionalContentPlacement);
    }
}

void WindowPopup::SetButtonsLayout(PopupData::ButtonsLayout layout) {
    const bool vertical = layout == PopupData::ButtonsLayout::Vertical;
    Transform& row = (vertical ? verticalButtonsPanel : horizontalButtonsPanel)->GetTransform();
    for (const PopupButton& slot : buttons) MoveUnder(slot.button->GetTransform(), row);
    // Both panels are set every time, because the last record may have used the other layout.
    verticalButtonsPanel->GetObject().SetActive(vertical);
    horizontalButtonsPanel->GetObject().SetActive(!vertical);
}

void WindowPopup::AddContent(Transform& element, PopupData::AdditionalContentPlacement placement) {
    using enum PopupData::AdditionalContentPlacement;
    // A second loan of the same element would note this window's stack as its former parent, and
    // returning it would leave it here.
    if (std::ranges::count(addedContent, Ref<Transform>(element), &Loan::element) > 0) return;
    addedContent.push_back({element, element.Parent()});

    SceneObject& stack = windowVerticalLayoutGroup->GetObject();
    // The element is now counted among the children. If it is the sixth, Middle moves it to index
    // 4, just before the last, and a placement other than Top or Middle does not move it further.
    // Two Top elements end up in reverse order, since each goes to index 0.
    MoveUnder(element, stack.GetTransform());
    if (placement == Top) element.GetObject().SetSiblingIndex(0);
    if (placement == Middle) element.GetObject().SetSiblingIndex(stack.ChildCount() - 2);
}

void WindowPopup::RemoveAllAddedContent() {
    // The list is emptied before anything is moved, and elements that no longer exist are skipped.
    for (const Loan& loan : std::exchange(addedContent, {})) {
        if (loan.element) loan.element->SetParent(loan.formerParent, false);
    }
}

}  // namespace game
