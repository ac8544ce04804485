/*
 * Scales a window's panel up on opening and down on closing, and calls the base's Open or Close at
 * the end of the tween. The canvas group stays fully visible throughout, so its alpha does not
 * tell a moving window from a resting one.
 */
#include "game/ui/windows/window_base_animated.h"

#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float OpenSeconds = 0.35f;
constexpr float CloseSeconds = 0.2f;

// An earlier tween on the panel is ended first, so that only one drives its scale. Being unscaled,
// the tween also runs while the time scale is 0.
Tween ScalePanel(Transform& panel, float from, float to, float seconds) {
    tween::Kill(panel);
    return tween::Scale(panel, Vec3(to), seconds).From(Vec3(from)).SetEase(Ease::InOutQuad).Unscaled();
}

}  // namespace

void WindowBaseAnimated::Describe(Type<WindowBaseAnimated>& type) {
    type.Base<WindowBase>();
    type.Field("windowPanel", &WindowBaseAnimated::windowPanel).Required();
}

void WindowBaseAnimated::Open() {
    if (canvasGroup->Alpha() > 0) return;
    // The group must be visible before the panel grows, or the growth would not be seen.
    SetShown(true);
    ScalePanel(windowPanel->GetTransform(), 0, 1, OpenSeconds)
        .OnComplete({this, &WindowBaseAnimated::OpenEnded});
}

void WindowBaseAnimated::Close() {
    // The alpha is already 1 while the panel grows, so a Close then is accepted and shrinks it
    // from full size.
    if (canvasGroup->Alpha() < 1) return;
    canvasGroup->SetInteractable(false);
    ScalePanel(windowPanel->GetTransform(), 1, 0, CloseSeconds).OnComplete({this, [this] {
                                                                                WindowBase::Close();
                                                                            }});
}

void WindowBaseAnimated::CloseImmediate() {
    // An opening that went on would show the window again at its end.
    tween::Kill(windowPanel->GetTransform());
    windowPanel->GetTransform().SetLocalScale(Vec3(1));
    WindowBase::CloseImmediate();
}

void WindowBaseAnimated::Closed() {
    // The group is hidden by now, so the panel returns to full size unseen.
    windowPanel->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace game
