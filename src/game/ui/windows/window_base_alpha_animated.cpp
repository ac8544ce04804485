/*
 * Puts a fade before the base's opening and closing. The base version runs when the fade ends, and
 * with it come the input, the events and the callback.
 */
#include "game/ui/windows/window_base_alpha_animated.h"

#include "engine/tween/tweens.h"

namespace game {

void WindowBaseAlphaAnimated::Describe(Type<WindowBaseAlphaAnimated>& type) {
    type.Base<WindowBase>();
    type.Field("openFadeOut", &WindowBaseAlphaAnimated::openFadeOut);
    type.Field("closeFadeOut", &WindowBaseAlphaAnimated::closeFadeOut);
    type.Field("fadeOutTime", &WindowBaseAlphaAnimated::fadeOutTime);
}

void WindowBaseAlphaAnimated::Open() {
    // This also turns down an opening during a fade-out: at an alpha of 0.3 the closing goes on.
    if (canvasGroup->Alpha() > 0) return;
    FadeTo(1).OnComplete({this, [this] { WindowBase::Open(); }});
}

void WindowBaseAlphaAnimated::Close() {
    canvasGroup->SetInteractable(false);
    FadeTo(0).OnComplete({this, [this] { WindowBase::Close(); }});
}

void WindowBaseAlphaAnimated::CloseImmediate() {
    // A fade-in left running would open the window at its end.
    _fade.Kill();
    WindowBase::CloseImmediate();
}

Tween WindowBaseAlphaAnimated::FadeTo(float alpha) {
    _fade.Kill();
    _fade = tween::Property(*canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, fadeOutTime);
    return _fade;
}

}  // namespace game
