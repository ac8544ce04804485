/*
 * Sets the fill and colour of a circular image, directly or through tweens whose handles it keeps.
 * UpdateSliderValue handles the fill and UpdateSliderColor the tint, each with its own switch for
 * what to do while a tween runs: drop the new request or replace the old tween. The handles are
 * emptied on completion and whenever the component is enabled.
 */
#include "game/ui/pinned/ui_circle_controller.h"

#include "engine/tween/tweens.h"

namespace game {

namespace {

constexpr float ColorTweenTime = 0.15f;

}  // namespace

void UI_CircleController::Describe(Type<UI_CircleController>& type) {
    using Self = UI_CircleController;
    type.Field("circleBar", &Self::circleBar);
    type.Field("f_valueTweenTime", &Self::f_valueTweenTime);
    type.Field("shouldWaitForTweenToNull", &Self::shouldWaitForTweenToNull);
    type.Field("ColourGradient", &Self::ColourGradient);
    type.Field("b_ShouldTweenColor", &Self::b_ShouldTweenColor);
    type.Field("b_shouldWaitColorToNull", &Self::b_shouldWaitColorToNull);
    type.Method("SetSliderMax", &Self::SetSliderMax);
    type.Method("UpdateVal", &Self::UpdateVal);
    type.Method("SetCircleSprite", &Self::SetCircleSprite);
    type.Method("UpdateSliderColor", &Self::UpdateSliderColor);
    type.Method("UpdateCircleColorGradient", &Self::UpdateCircleColorGradient);
    type.Property("TweenAnimationTime", &Self::TweenAnimationTime);
}

void UI_CircleController::AfterLoad() {
    if (!circleBar) circleBar = GetComponent<Image>();
    // Tinting needs an image and a gradient of at least two keys. Otherwise UpdateSliderColor logs
    // a warning and changes nothing.
    m_colorPopulated = circleBar && ColourGradient.Keys().size() > 1;
}

// The fill methods require the image; only the tint checks for it.
void UI_CircleController::OnCreate() {
    if (!circleBar) Log::Warning(Path() + ": No Slider");
}

void UI_CircleController::UpdateSliderValue(float value, bool shouldTween) {
    if (circleBar->FillAmount() == value) return;
    if (!shouldTween) return UpdateVal(value);
    if (shouldWaitForTweenToNull) {
        // In this mode the new value is dropped, not queued, so a caller has to send it again
        // later.
        if (m_ltValue.IsActive()) return;
        Log::Info("is this running2");
    } else {
        tween::Kill(*circleBar);
        Log::Info("is this running");
    }
    Image& bar = *circleBar;
    // The tween starts from the fill it reads, so one that replaces another goes on from where
    // that stopped: stopped at 0.4 and sent to 0.8, it covers the remaining 0.4.
    m_ltValue = tween::To<float>(
                    circleBar, [&bar] { return bar.FillAmount(); },
                    [&bar](float amount) { bar.SetFillAmount(amount); }, value, f_valueTweenTime)
                    .SetEase(Ease::OutBounce)
                    .OnComplete({this, [this] { m_ltValue = {}; }});
}

void UI_CircleController::ResetSlider(bool endsOnZero, bool shouldTween) {
    UpdateSliderValue(endsOnZero ? 1.0f : 0.0f, shouldTween);
}

void UI_CircleController::UpdateSliderColor(Color color) {
    if (!m_colorPopulated) {
        Log::Warning(Path() + ": The Color Will not be tweened because there is no Image");
        return;
    }
    if (!b_ShouldTweenColor) return circleBar->SetColor(color);
    // A colour that arrives during a tint is dropped. With requests every 0.1 s and a tint of 0.15
    // s, the one at 0 starts a tint, the one at 0.1 is lost and the one at 0.2 starts the next.
    if (b_shouldWaitColorToNull && m_ltColor.IsActive()) return;
    tween::Kill(*circleBar);
    m_ltColor = tween::Tint(*circleBar, color, ColorTweenTime).OnComplete({this, [this] { m_ltColor = {}; }});
}

}  // namespace game
