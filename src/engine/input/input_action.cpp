/*
 * Tells from this frame's keys and touches whether an action started or ended, and what vector it
 * gives. Started and Canceled hand their own key and touch tests to one shared check, which also
 * applies the enabled state and leaves out touches that began on a control.
 */
#include "engine/input/input_action.h"

#include "engine/canvas/screen.h"
#include "engine/input/input.h"

namespace engine {

namespace {

float Pull(Key arrow, Key letter) {
    // Holding both the arrow and its letter still gives 1, so an axis stays within -1..1.
    return Input::IsHeld(arrow) || Input::IsHeld(letter) ? 1 : 0;
}

}  // namespace

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("name", &InputAction::name);
    type.Field("press", &InputAction::press);
    type.Field("keys", &InputAction::keys);
    type.Field("arrows", &InputAction::arrows);
    type.Field("drag", &InputAction::drag);
    type.Field("processors", &InputAction::processors);
}

template <class KeyTest, class TouchTest>
bool InputAction::Any(KeyTest keyTest, TouchTest touchTest) const {
    const auto counts = [&](const Touch& touch) { return !touch.beganOnControl && touchTest(touch); };
    return _enabled &&
           (std::ranges::any_of(keys, keyTest) || (press && std::ranges::any_of(Input::Touches(), counts)));
}

bool InputAction::Started() const {
    return Any(&Input::WentDown, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool InputAction::Canceled() const {
    // An ended touch is dropped at the next advance, so one release is reported in one frame only.
    return Any(&Input::WentUp, [](const Touch& touch) { return !touch.IsDown(); });
}

Vec2 InputAction::ReadValue() const {
    if (!_enabled) return {0, 0};

    const Vec2 pull{Pull(Key::Right, Key::D) - Pull(Key::Left, Key::A),
                    Pull(Key::Up, Key::W) - Pull(Key::Down, Key::S)};
    // Opposite keys cancel out, and a zero pull falls through to the drag. Up and right together
    // give (1, 1), and the processors are not applied to keys.
    if (arrows && pull != Vec2(0)) return pull;

    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, false, &Touch::beganOnControl);
    if (touch == touches.end()) return {0, 0};
    // A delta of 30 at a screen scale of 2 with a drag of 0.1 gives 1.5. Each processor then works
    // on the result of the one before it.
    Vec2 value = touch->delta / Screen::Scale() * drag;
    for (const auto& processor : processors) value = processor->Process(value);
    return value;
}

void InputActions::Describe(Type<InputActions>& type) {
    type.Field("actions", &InputActions::actions).Main();
}

InputAction* InputActions::FindAction(std::string_view name) {
    const auto action = std::ranges::find(actions, name, &InputAction::Name);
    // When names repeat, the first action wins.
    return action == actions.end() ? nullptr : &*action;
}

}  // namespace engine
