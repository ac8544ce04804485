/*
 * Pins down the conversion of floats to integers and the conventions for rotations.
 */
#include "engine/math/math.h"

#include <gmock/gmock.h>

#include <climits>

namespace engine {
namespace {

TEST(Math, FloatsBecomeIntegersWithoutOverflow) {
    // A plain cast of a float that does not fit an int is undefined, so ToInt clamps it and turns
    // NaN into 0.
    EXPECT_EQ(ToInt(1e30f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-1.9f), -1);
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * axis::Forward, axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * axis::Forward, -axis::Up), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, 0, 1})), Vec3(0, 45, 0)), 1e-3f);
    // Angles come back between 0 and 360. At a pitch of 90 yaw and roll turn about the same axis,
    // so this case has a roll of 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(330, 0, 270), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

}  // namespace
}  // namespace engine
