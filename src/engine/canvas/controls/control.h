#pragma once

#include "engine/canvas/layout/rect_transform.h"
#include "engine/events/designer_event.h"
#include "engine/input/input_state.h"

namespace engine {

/// Something on a canvas that answers to a finger: pressed anywhere in its rectangle, or on any graphic
/// below it. It needs no graphic of its own.
class Control : public Component {
public:
    static void Describe(Type<Control>& type);

    /// The least width and height within which a press counts.
    static constexpr float SmallestTarget = 48;

    /// Raised for every button and toggle that is clicked, before it acts: the place for a click sound.
    static Listeners<Ref<Control>>& AnyClicked();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Active, enabled and interactable, under no canvas group that forbids it.
    bool IsInteractable() const;

    Ref<RectTransform> GetRectTransform() const { return GetComponent<RectTransform>(); }
    /// In the object's own space.
    Rect PressRect() const;

    /// False for one that is only a display, and lets presses by.
    virtual bool TakesPresses() const { return true; }
    virtual bool LooksPressed() const { return false; }
    virtual bool LooksDisabled() const { return false; }

protected:
    /// A control that does not take drags loses its press to the nearest one above it that does.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    /// The press has ended, in whatever way.
    virtual void OnRelease() {}
    /// It has ended with the finger lifted where it came down.
    virtual void OnClick() {}
    virtual void OnWheel(float /*notches*/) {}

    Vec2 ToLocal(Vec2 screenPoint) const { return GetTransform().InverseTransformPoint({screenPoint, 0}); }

private:
    friend class PressRouter;

    bool interactable = true;
};

/// A control that is clicked. It sinks, with all below it, under a finger, and greys while it is not
/// interactable.
class Clickable : public Control {
public:
    static void Describe(Type<Clickable>& type);

    bool LooksPressed() const override { return _pressed && pressesIn; }
    bool LooksDisabled() const override { return !Interactable() && greysOut; }

private:
    void OnPress(const Touch&) override { _pressed = true; }
    void OnRelease() override { _pressed = false; }

    bool pressesIn = true;
    bool greysOut = true;

    bool _pressed = false;
};

}  // namespace engine
