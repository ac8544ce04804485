#pragma once

#include "engine/events/designer_event.h"
#include "engine/physics/physics.h"

namespace engine {

/// Lets content hear presses on the colliders of its object.
class ColliderButton final : public Component, public PressListener {
public:
    static void Describe(Type<ColliderButton>& type) {
        type.Field("onPress", &ColliderButton::onPress).Main();
    }

    void OnPress() override {
        if (Enabled()) onPress.Invoke();
    }

    DesignerEvent<> onPress;
};

}  // namespace engine
