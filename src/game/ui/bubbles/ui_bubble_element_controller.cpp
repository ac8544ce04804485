/*
 * Runs one bubble from pop-in to deactivation. SetData fills in the pictures, places the bubble
 * and starts the pop-in, but leaves activating the object to the caller. OnUpdate then counts game
 * time and calls DeactivateSelf, which starts the pop-out and reports completion. A delayed task
 * switches the object off once the pop-out has had its time. Meanwhile each late update moves the
 * bubble along with its target.
 */
#include "game/ui/bubbles/ui_bubble_element_controller.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/bubbles/ui_buble_image_controller.h"

namespace game {

namespace {

// Above 1, so the elastic ease swings further past full size before it settles.
constexpr float PopInAmplitude = 1.9f;

}  // namespace

void UI_BubbleElementController::BubbleImageData::Describe(Type<BubbleImageData>& type) {
    type.Field("targetImageSprite", &BubbleImageData::targetImageSprite);
    type.Field("displayCross", &BubbleImageData::displayCross);
    type.Field("lifeTime", &BubbleImageData::lifeTime);
    type.Field("v2_offset", &BubbleImageData::v2_offset);
    type.Field("bubbleImageColor", &BubbleImageData::bubbleImageColor);
    type.Field("TargetPosition", &BubbleImageData::TargetPosition);
}

void UI_BubbleElementController::Describe(Type<UI_BubbleElementController>& type) {
    using Self = UI_BubbleElementController;
    type.Field("imageController", &Self::imageController);
    type.Field("tweenTime", &Self::tweenTime);
    type.Method("SetVisibilityState", &Self::SetVisibilityState);
    type.Method("DeactivateSelf", &Self::DeactivateSelf);
}

void UI_BubbleElementController::AfterLoad() {
    if (!imageController) imageController = GetComponent<UI_BubleImageController>();
    _rectTransform = GetComponent<RectTransform>();
}

void UI_BubbleElementController::SetData(BubbleImageData data) {
    _data = std::move(data);
    // A bubble taken again while it pops out gets its whole life.
    _deltaTime = 0;
    imageController->SetBubbleImageData(_data.bubbleImageColor, _data.targetImageSprite, _data.displayCross);
    Place();
    SetVisibilityState(true);
}

void UI_BubbleElementController::OnUpdate() {
    _deltaTime += Time::Delta();
    // The pop-in is added to the life time: with 2 seconds and a `tweenTime` of 0.845, the pop-out
    // starts in the first frame at or past 2.845.
    if (_deltaTime < _data.lifeTime + tweenTime) return;
    _deltaTime = 0;
    DeactivateSelf();
}

void UI_BubbleElementController::DeactivateSelf() {
    // The pop-out starts before the callback runs, so a callback that reuses the bubble at once
    // cancels it through SetData. The handler is emptied before it is called, so a new one set
    // meanwhile is kept.
    SetVisibilityState(false);
    std::exchange(onCompleted, {})();
}

void UI_BubbleElementController::SetVisibilityState(bool visible) {
    Transform& transform = GetTransform();
    // Any scaling still under way ends first, or two tweens would pull at the same scale.
    tween::Kill(transform, true);
    // The hide of an earlier pop-out must not catch a bubble that is wanted again.
    _disabling.Stop();
    if (visible) {
        tween::Scale(transform, Vec3(1), tweenTime).SetEase(Ease::OutElastic, PopInAmplitude);
    } else {
        tween::Scale(transform, Vec3(0), tweenTime).SetEase(Ease::InExpo);
        _disabling = DelayedDisableObject().Start();
    }
}

Task UI_BubbleElementController::DelayedDisableObject() {
    // Waits as long as the pop-out takes, then for the end of the frame, which leaves the tween
    // room for its last step.
    co_await Seconds(tweenTime);
    co_await EndOfFrame();
    GetObject().SetActive(false);
}

void UI_BubbleElementController::Place() {
    if (!_data.TargetPosition) return;
    if (!_cachedCamera) _cachedCamera = Camera::Main();
    if (!_rootRectTransform)
        _rootRectTransform = GetComponentInParent<Canvas>()->RootCanvas().GetRectTransform();
    // The offset is turned with the camera and added in the world, before projection. An offset of
    // (0, 2) thus lifts the bubble 2 metres along the camera's up however it is turned, and looks
    // smaller at a distance under perspective.
    const Vec3 offset = _cachedCamera->GetTransform().Rotation() * Vec3(_data.v2_offset, 0);
    Extensions::SetPositionInCanvas(*_rectTransform, _data.TargetPosition->Position() + offset,
                                    *_cachedCamera, *_rootRectTransform);
}

}  // namespace game
