/*
 * Drives one pinned bar from a CircularBarData record. SetData stores the record and draws a first
 * state; after that OnUpdate polls text, progress and visibility at the record's rate, while
 * OnLateUpdate moves the bar to its target every frame. Fill and tint are passed on to the circle
 * controller. When the progress reaches its end, TurnOff deactivates the object and then runs
 * OnCompleted, through which the owner can take the bar back for another record.
 */
#include "game/ui/pinned/ui_bar_controller.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/pinned/ui_circle_controller.h"
#include "game/ui/pinned/ui_radial_sprite.h"

namespace game {

namespace {

constexpr float PunchScale = 1.5f;
constexpr float PunchTime = 0.125f;

}  // namespace

void UI_BarController::Describe(Type<UI_BarController>& type) {
    using Self = UI_BarController;
    type.Field("circleController", &Self::circleController);
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("offset", &Self::offset);
    type.Field("bUpdateColor", &Self::bUpdateColor);
    type.Field("mCanvas", &Self::mCanvas);
    type.Field("showText", &Self::showText).Required();
    type.Field("radialSprites", &Self::radialSprites);
    type.Field("_targetCamera", &Self::_targetCamera);
    type.Method("SetVisible", &Self::SetVisible);
    type.Method("TurnOff", &Self::TurnOff);
    type.Method("TurnOffWithoutCallBack", &Self::TurnOffWithoutCallBack);
    type.Method("SetBarVisiblityState", &Self::SetBarVisiblityState);
    type.Method("UpdateSliderValue", &Self::UpdateSliderValue);
    type.Method("UpdateCircleColor", &Self::UpdateCircleColor);
    type.Method("UpdateSprites", &Self::UpdateSprites);
    type.Method("UpdateSpritesState", &Self::UpdateSpritesState);
}

void UI_BarController::AfterLoad() {
    if (!circleController) circleController = GetComponent<UI_CircleController>();
    _rectTransform = GetComponent<RectTransform>();
}

// The resting scale, which the punch is measured from and which hiding restores.
void UI_BarController::OnCreate() {
    _mBarInitialScale = GetTransform().LocalScale();
}

RectTransform& UI_BarController::MainCanvas() {
    if (!mCanvas) mCanvas = GetComponentInParent<Canvas>()->RootCanvas().GetRectTransform();
    return *mCanvas;
}

Camera& UI_BarController::TargetCamera() {
    if (!_targetCamera) _targetCamera = Camera::Main();
    return *_targetCamera;
}

// Progress, UpdateText and IsVisible must be set, since they are called without a check; an empty
// std::function throws when called. The target may be null, and the bar then stays where it is.
void UI_BarController::SetData(CircularBarData data) {
    _data = std::move(data);
    showText->GetTransform().Parent()->GetObject().SetActive(_data.showTextBubble);
    UpdateText();
    // The first fill is the natural starting end, not a polled value: Progress is first asked in
    // OnUpdate.
    UpdateSliderValue(_data.EndsOnZero ? 1.0f : 0.0f);
    if (_data.TargetPosition) Place(_data.TargetPosition->Position());
    SetVisible(_data.IsVisible());
    // Icons come before their ticks, because activating an icon runs its OnEnable, which clears
    // the check mark.
    UpdateSprites();
    UpdateSpritesState();
}

void UI_BarController::OnUpdate() {
    _updateRateTimer += Time::Delta();
    // An UpdateRate of 0 polls every frame. Icons are not polled here; they change only when
    // UpdateSprites or UpdateSpritesState is called.
    if (_updateRateTimer < _data.UpdateRate) return;
    UpdateText();
    const float progress = _data.Progress();
    // The timer restarts from zero and drops the excess. At a rate of 0.1 with frames of 0.03 s, a
    // poll comes every fourth frame, at 0.12. It is also cleared before TurnOff can give the bar
    // away, so the next record starts with a full interval.
    _updateRateTimer = 0;
    UpdateSliderValue(progress);
    UpdateCircleColor(progress);
    SetVisible(_data.IsVisible());
    // Checked last, so the final text and fill are applied before the bar goes. Progress has to
    // reach 0 or 1 itself; a value that only comes close keeps the bar running.
    if (_data.EndsOnZero ? progress <= 0 : progress >= 1) TurnOff();
}

void UI_BarController::OnLateUpdate() {
    if (_data.TargetPosition) Place(_data.TargetPosition->Position());
}

void UI_BarController::UpdateText() {
    showText->SetText(_data.UpdateText());
}

void UI_BarController::Place(Vec3 worldPoint) {
    // The offset is added in world space, before the point is converted to the canvas.
    Extensions::SetPositionInCanvas(*_rectTransform, worldPoint + Vec3(offset, 0), TargetCamera(),
                                    MainCanvas());
}

// This call places the bar at worldPoint itself. The stored offset takes effect through Place, on
// the next late update of a bar with a target.
void UI_BarController::SetPositionInCanvas(Vec3 worldPoint, Vec2 worldOffset) {
    offset = worldOffset;
    Extensions::SetPositionInCanvas(*_rectTransform, worldPoint, TargetCamera(), MainCanvas());
}

void UI_BarController::SetVisible(bool visible) {
    // Only the alpha changes. The object stays active, so OnUpdate goes on polling IsVisible and
    // can show the bar again.
    canvasGroup->SetAlpha(visible ? 1 : 0);
}

void UI_BarController::TurnOff() {
    TurnOffWithoutCallBack();
    // The handler is taken out of the member before it runs, so a new OnCompleted set during the
    // call is not wiped afterwards.
    std::exchange(OnCompleted, {})();
}

// A bar from WindowCircularBars returns to its pool through OnCompleted, so this call alone does
// not put it back.
void UI_BarController::TurnOffWithoutCallBack() {
    UpdateCircleColor(_data.EndsOnZero ? 1.0f : 0.0f);
    SetBarVisiblityState(false);
}

void UI_BarController::SetBarVisiblityState(bool visible) {
    Transform& transform = GetTransform();
    // A punch still running is stopped first, or it would go on writing the scale after it has
    // been restored below. Showing does not activate the object: OnEnable calls this once
    // something else has.
    tween::Kill(transform);
    if (visible) {
        tween::PunchScale(transform, _mBarInitialScale * (PunchScale - 1), PunchTime);
    } else {
        transform.SetLocalScale(_mBarInitialScale);
        GetObject().SetActive(false);
    }
}

void UI_BarController::UpdateSliderValue(float value) {
    circleController->UpdateSliderValue(value, false);
}

void UI_BarController::UpdateCircleColor(float value) {
    if (bUpdateColor) circleController->UpdateCircleColorGradient(value);
}

void UI_BarController::ResetSlider(bool endsOnZero, bool shouldTween) {
    circleController->ResetSlider(endsOnZero, shouldTween);
}

void UI_BarController::UpdateSprites() {
    // A reused bar may still show the icons of its last record, so all go off first. Five sprites
    // on a bar with three slots fill the three and drop the rest.
    for (const Ref<UI_RadialSprite>& icon : radialSprites) icon->GetObject().SetActive(false);
    if (!_data.GetSprites) return;
    const std::vector<Sprite> sprites = _data.GetSprites();
    for (std::size_t i = 0; i < std::min(sprites.size(), radialSprites.size()); ++i) {
        radialSprites[i]->SetSprite(sprites[i]);
        radialSprites[i]->GetObject().SetActive(true);
    }
}

// Only adds ticks. A flag that is false leaves an earlier tick alone; UpdateSprites clears ticks
// by switching the icons off and on.
void UI_BarController::UpdateSpritesState() {
    if (!_data.GetSpriteState) return;
    const std::vector<bool> ticked = _data.GetSpriteState();
    for (std::size_t i = 0; i < std::min(ticked.size(), radialSprites.size()); ++i) {
        if (ticked[i]) radialSprites[i]->EnableCheckMark();
    }
}

}  // namespace game
