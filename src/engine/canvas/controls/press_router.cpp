/*
 * Keeps one `Press` for each finger that came down on a canvas object. `Begin` finds the object
 * and offers the press to its nearest control, `Follow` turns later touches into drags, a handover
 * or a click, and the press is erased once the finger is up. `Take` and `Release` keep each
 * `OnPress` paired with one `OnRelease`.
 */
#include "engine/canvas/controls/press_router.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/screen.h"
#include "engine/runtime/log.h"

namespace engine {

void PressRouter::Route(InputState& input) {
    for (Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Guarded({}, [&] { Begin(touch); });
            continue;
        }
        const auto press = std::ranges::find(_presses, touch.finger, &Press::finger);
        // The finger came down on no canvas object, so it has no press to follow.
        if (press == _presses.end()) continue;
        Guarded(press->hit, [&] { Follow(*press, touch); });
        if (!touch.IsDown()) _presses.erase(press);
    }

    if (input.Wheel() == 0) return;
    const Ref<Control> under = NearestControl(CanvasSystem::Current().ObjectAt(input.Pointer()), true);
    if (under && under->IsInteractable()) under->OnWheel(input.Wheel());
}

Ref<Control> PressRouter::NearestControl(Ref<SceneObject> object, bool takingDrags) {
    for (; object; object = object->Parent()) {
        const Ref<Control> control = object->GetComponent<Control>();
        if (control && control->Enabled() && control->TakesPresses() &&
            (!takingDrags || control->TakesDrags()))
            return control;
    }
    return {};
}

void PressRouter::Begin(Touch& touch) {
    const Ref<SceneObject> hit = CanvasSystem::Current().ObjectAt(touch.position);
    const Ref<Control> control = NearestControl(hit, false);
    touch.beganOnCanvas = static_cast<bool>(hit);
    touch.beganOnControl = static_cast<bool>(control);
    _selected = control ? &control->GetObject() : nullptr;
    // The press is kept even if no control takes it, since a drag may still hand it to one further
    // up.
    if (hit) Take(_presses.emplace_back(Press{touch.finger, hit}), control, touch);
}

void PressRouter::Follow(Press& press, const Touch& touch) {
    // Without its control the press can no longer end in a click.
    if (press.control && !press.control->IsInteractable()) Release(press);
    if (touch.phase == TouchPhase::Canceled) return Release(press);

    // At a screen scale of 2 the finger must move more than 40 screen points from where it came
    // down.
    if (!press.dragging && glm::distance(touch.position, touch.start) > DragThreshold * Screen::Scale()) {
        press.dragging = true;
        if (!press.control || !press.control->TakesDrags()) {
            Release(press);
            // The search starts again at the object first hit, so a button in a scrolling list
            // gives way to the list.
            Take(press, NearestControl(press.hit, true), touch);
        }
    }

    const Ref<Control> control = press.control;
    if (!control) return;
    if (control->TakesDrags() && touch.delta != Vec2(0)) control->OnDrag(touch);
    if (touch.phase != TouchPhase::Ended) return;

    // Released before the click, so that `OnClick` finds the control no longer pressed. The local
    // `control` is needed because this empties the press.
    Release(press);
    if (press.dragging || control->TakesDrags()) return;
    Control::AnyClicked().Invoke(control);
    control->OnClick();
}

void PressRouter::Take(Press& press, Ref<Control> control, const Touch& touch) {
    // A control that another finger holds is refused.
    if (!control || !control->IsInteractable() || std::ranges::count(_presses, control, &Press::control) > 0)
        return;
    press.control = control;
    control->OnPress(touch);
}

void PressRouter::Release(Press& press) {
    // Emptied before the call, so releasing a second time does nothing.
    if (const Ref<Control> control = std::exchange(press.control, nullptr)) control->OnRelease();
}

}  // namespace engine
