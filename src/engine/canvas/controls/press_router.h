#pragma once

#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Control;

/// Hands each finger to the control that it came down on, and follows it until it lifts. A control
/// serves one finger at a time.
class PressRouter {
public:
    /// The canvas units beyond which a press has become a drag.
    static constexpr float DragThreshold = 20;

    void Route(InputState& input);

    Ref<SceneObject> Selected() const { return _selected; }

private:
    struct Press {
        int finger = 0;
        Ref<SceneObject> hit;
        Ref<Control> control;
        bool dragging = false;
    };

    static Ref<Control> NearestControl(Ref<SceneObject> object, bool takingDrags);

    void Begin(Touch& touch);
    void Follow(Press& press, const Touch& touch);
    void Take(Press& press, Ref<Control> control, const Touch& touch);
    static void Release(Press& press);

    std::vector<Press> _presses;
    Ref<SceneObject> _selected;
};

}  // namespace engine
