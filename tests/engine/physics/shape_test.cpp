/*
 * Checks the geometry beneath the physics without a running engine. Separate gives the distance
 * between two shapes at rest, negative when they overlap, and Sweep tells how far a shape can move
 * before it hits another. The expected numbers follow from simple arithmetic on the sizes.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

constexpr float Millimetre = 0.001f;

TEST(Shape, SeparationIsTheGapOrTheDepth) {
    // Boxes are given by half their sides, so this one reaches 1 from its centre.
    const Shape box = Shape::Box({0, 0, 0}, {1, 1, 1});
    // A capsule's height includes its caps: one of height 2 at y = 3 ends at 2, a gap of 1. With
    // its axis inside at 0.9 it has to move 0.1 and then its radius, so -0.6. The box on its edge
    // reaches down by the root of 2.
    const struct {
        const char* what;
        Shape shape;
        float distance;
    } cases[] = {
        {"sphere above", Shape::Sphere({0, 3, 0}, 0.5f), 1.5f},
        {"sphere sunk in", Shape::Sphere({0, 1.25f, 0}, 0.5f), -0.25f},
        {"point off a corner, which is sharp", Shape::Sphere({2, 2, 2}, 0), std::sqrt(3.0f)},
        {"point inside", Shape::Sphere({0, 0.75f, 0}, 0), -0.25f},
        {"capsule upright", Shape::Capsule({0, 3, 0}, 0.5f, 2), 1},
        {"capsule lying", Shape::Capsule({0, 3, 0}, 0.5f, 2, FromEuler({0, 0, 90})), 1.5f},
        {"capsule with its axis inside", Shape::Capsule({0.9f, 0, 0}, 0.5f, 2), -0.6f},
        {"box on its edge", Shape::Box({0, 3, 0}, {1, 1, 1}, FromEuler({0, 0, 45})), 2 - std::sqrt(2.0f)},
        {"box overlapping", Shape::Box({1.5f, 0, 0}, {1, 1, 1}), -0.5f},
        {"box in the same place", box, -2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Separate(c.shape, box).distance, c.distance, Millimetre) << c.what;

    const Shape runner = Shape::Capsule({0, 1, 0}, 0.5f, 2);
    // Two equal capsules in one place overlap by both radii. Moved by 3 and 4 their axes are 5
    // apart, less the radii 4.
    EXPECT_NEAR(Separate(runner, runner).distance, -1, Millimetre);
    EXPECT_NEAR(Separate(Shape::Capsule({3, 1, 4}, 0.5f, 2), runner).distance, 4, Millimetre);
}

TEST(Shape, SweepsLandOnALongRampWhereverTheyStart) {
    const Quat tilt = FromEuler({-10, 0, 0});
    const Vec3 up = tilt * axis::Up;
    const Shape ramp = Shape::Box({0, 0, 600}, {10, 0.5f, 500}, tilt);
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    const auto within = [&](float reach) { return std::uniform_real_distribution(-reach, reach)(random); };
    for (int i = 0; i < 2000; ++i) {
        // A point on the ramp's upper face, kept away from the edges so that the ball meets the
        // face alone.
        const Vec3 ground = ramp.center + tilt * Vec3(within(8), 0.5f, within(490));
        const float radius = i % 2 ? 0.5f : 0;
        const float drop = 2.01f + within(2);
        // The ball would touch the ramp exactly at the ground point and is then raised straight up
        // by drop, so the sweep down has to measure drop again. Every other ball is a mere point
        // with a radius of 0.
        const Shape ball = Shape::Sphere(ground + up * radius + axis::Up * drop, radius);

        const auto hit = Sweep(ball, -axis::Up, 100, ramp);

        ASSERT_TRUE(hit) << i;
        ASSERT_NEAR(hit->distance, drop, Millimetre) << i;
        ASSERT_LT(glm::distance(hit->point, ground), 5 * Millimetre) << i;
        ASSERT_GT(glm::dot(hit->normal, up), 0.9999f) << i;
    }
}

TEST(Shape, SweepsMissWhatIsBesideBehindOrTooFar) {
    const Shape box = Shape::Box({0, 0, 5}, {1, 1, 1});
    const Shape ball = Shape::Sphere({0, 0, 0}, 0.5f);
    // The box's face is at 4 and the ball's front at 0.5, so 3.5 fits into a sweep of 4 but not of
    // 3.
    EXPECT_NEAR(Sweep(ball, axis::Forward, 4, box).value().distance, 3.5f, Millimetre);
    EXPECT_FALSE(Sweep(ball, axis::Forward, 3, box));
    EXPECT_FALSE(Sweep(ball, -axis::Forward, 100, box));
    // One centimetre of room at the side is enough to pass.
    EXPECT_FALSE(Sweep(Shape::Sphere({1.51f, 0, 0}, 0.5f), axis::Forward, 100, box));
    EXPECT_FALSE(Sweep(Shape::Sphere({0, 1.5f, 5}, 0.5f), axis::Forward, 100, box))
        << "rolling along the top";
    // A start inside counts as a hit with a negative distance, even when the movement leads out.
    EXPECT_LT(Sweep(Shape::Sphere({0, 1.2f, 5}, 0.5f), axis::Up, 1, box).value().distance, 0)
        << "starting inside";
}

}  // namespace
}  // namespace engine
