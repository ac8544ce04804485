/*
 * Calls onClick at once on a press, then from the frame update at shrinking intervals until the
 * release.
 */
#include "engine/debug/repeat_button.h"

#include "engine/runtime/time.h"

namespace engine {

void RepeatButton::Describe(Type<RepeatButton>& type) {
    type.Base<Control>();
    type.Field("onClick", &RepeatButton::onClick);
}

void RepeatButton::OnPress(const Touch&) {
    _held = true;
    _untilNext = FirstDelay;
    _interval = SlowestRepeat;
    onClick.Invoke();
}

void RepeatButton::OnUpdate() {
    if (!_held || !IsInteractable()) return;
    // A long frame can fire several times, and a handler may end the hold midway. The first gap is
    // already 0.15 * 0.85 = 0.1275 s.
    for (_untilNext -= Time::UnscaledDelta(); _untilNext <= 0 && _held; _untilNext += _interval) {
        _interval = std::max(FastestRepeat, _interval * 0.85f);
        onClick.Invoke();
    }
}

}  // namespace engine
