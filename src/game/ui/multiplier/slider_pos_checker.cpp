/*
 * Drives a slider between 0 and 1 with an endless tween. StartTween ends the old tween, resets the
 * slider and calls the virtual ConfigureMoveTween, so a derived class can add its own settings at
 * each start.
 */
#include "game/ui/multiplier/slider_pos_checker.h"

#include "engine/tween/tweens.h"

namespace game {

void SliderPosChecker::Describe(Type<SliderPosChecker>& type) {
    type.Field("targetSlider", &SliderPosChecker::targetSlider).Required();
    type.Field("easeType", &SliderPosChecker::easeType);
    type.Field("onTapClaimed", &SliderPosChecker::onTapClaimed);
    type.Field("beginOnStart", &SliderPosChecker::beginOnStart);
    type.Field("MinMaxDuration", &SliderPosChecker::MinMaxDuration);
    type.Method("StartTween", &SliderPosChecker::StartTween);
    type.Method("PauseTween", &SliderPosChecker::PauseTween);
    type.Method("HandleValidTap", &SliderPosChecker::HandleValidTap);
}

void SliderPosChecker::OnStart() {
    if (beginOnStart) StartTween();
}

void SliderPosChecker::StartTween() {
    // Without this, the old endless tween would go on writing to the same slider as the new one.
    MoveTween.Kill();
    targetSlider->SetValue(0);
    ConfigureMoveTween();
}

void SliderPosChecker::PauseTween() const {
    if (MoveTween.IsPlaying()) {
        MoveTween.Pause();
    } else {
        MoveTween.Play();
    }
}

void SliderPosChecker::ConfigureMoveTween() {
    // Drawn once per start, so the loops of a sweep share one length: a draw of 1.5 makes a round
    // trip of 3 seconds.
    const float seconds = Random().Range(MinMaxDuration.x, MinMaxDuration.y);
    MoveTween =
        tween::Value(this, 0.0f, 1.0f, seconds, [this](float value) { targetSlider->SetValue(value); })
            .SetEase(easeType.Value())
            .SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace game
