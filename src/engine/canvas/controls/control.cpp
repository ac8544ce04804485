/*
 * Decides whether a control answers and how large an area it offers to a finger. The state is
 * worked out at each call from the control and the objects above it, so nothing has to be
 * refreshed when a group changes.
 */
#include "engine/canvas/controls/control.h"

#include "engine/canvas/canvas.h"
#include "engine/runtime/run_local.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable);
    type.Method("SetInteractable", &Control::SetInteractable);
}

Listeners<Ref<Control>>& Control::AnyClicked() {
    static RunLocal<Listeners<Ref<Control>>> listeners;
    return *listeners;
}

bool Control::IsInteractable() const {
    for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        // One enabled group that forbids it is enough, however far up it lies.
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return interactable && IsActiveAndEnabled();
}

Rect Control::PressRect() const {
    const Rect rect = LocalRectOf(GetObject());
    // A rectangle of 20 by 100 takes presses in 48 by 100, grown evenly about its centre.
    const Vec2 half = glm::max(rect.Size(), SmallestTarget) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Clickable::Describe(Type<Clickable>& type) {
    type.Base<Control>();
    type.Field("pressesIn", &Clickable::pressesIn);
    type.Field("greysOut", &Clickable::greysOut);
}

}  // namespace engine
