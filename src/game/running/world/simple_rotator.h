/*
 * Turns an object by a fixed rate each frame, about an axis of its own or of the world.
 */
#pragma once

#include "game/core/variables/variables.h"

namespace game {

/// Spins its object.
class SimpleRotator final : public Component {
public:
    enum class Space { World, Self };

    static void Describe(Type<SimpleRotator>& type) {
        type.Field("axis", &SimpleRotator::axis);
        type.Field("space", &SimpleRotator::space);
        type.Field("rotationSpeed", &SimpleRotator::rotationSpeed);
    }

private:
    // At unit length the axis gives direction only; otherwise (0, 2, 0) would double the speed.
    void OnCreate() override { axis = Normalized(axis); }
    void OnUpdate() override {
        const Vec3 degrees = axis * rotationSpeed.Value() * Time::Delta();
        if (space == Space::Self) return GetTransform().Rotate(degrees);
        // Multiplying from the left turns about the world's axes, and normalizing stops rounding
        // errors from building up.
        GetTransform().SetRotation(glm::normalize(FromEuler(degrees) * GetTransform().Rotation()));
    }

    Vec3 axis{0, 1, 0};
    Space space = Space::Self;
    FloatReference rotationSpeed = 25;  ///< Degrees a second.
};

}  // namespace game
