#pragma once

#include "engine/events/designer_event.h"
#include "engine/physics/physics.h"

namespace engine {

/// Lets content hear taps on the colliders of its object. A drag that begins on one is no tap.
class ColliderButton final : public Component, public PressListener {
public:
    static void Describe(Type<ColliderButton>& type);

    void OnRelease() override;

    DesignerEvent<> onClick;
};

}  // namespace engine
