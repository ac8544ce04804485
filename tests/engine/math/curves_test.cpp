/*
 * Checks the curves that motion is built on: eases, keyed curves and noise. Sampling in small
 * steps finds jumps, and single values worked out by hand pin down the shapes.
 */
#include <gmock/gmock.h>

#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/math/perlin_noise.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Goes through the enum by number, so an ease is covered only if it stands between these two.
    for (int number = int(Ease::Linear); number <= int(Ease::InOutBounce); ++number) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(Ease(number), step / 1000.0f);
            // The first step is compared with 0, which also checks the start. The tolerance leaves
            // room for the steepest eases.
            ASSERT_NEAR(value, previous, 0.07f) << "ease " << number << ", step " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
}

TEST(Ease, HasTheUsualShapes) {
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
    // The overshoot peaks at about a tenth near 0.58. The bounce first touches 1 at 1 / 2.75, and
    // the elastic swing at 0.15 is 1 + 2^-1.5.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.15f, 1), 1.354f, 0.001f);
    EXPECT_GT(Eased(Ease::OutElastic, 0.02f), 0);
    EXPECT_GT(Eased(Ease::OutElastic, 0.1f, 1.9f), Eased(Ease::OutElastic, 0.1f, 1));
}

TEST(Curve, JoinsItsKeysAndHoldsItsEnds) {
    // The keys are out of order on purpose. Between 0 and 2 the line climbs from 2 to 10, so a
    // quarter of the way gives 4.
    const Curve lines{{2, 10}, {0, 2}, {3, 0}};
    EXPECT_EQ(lines.Evaluate(-1), 2);
    EXPECT_EQ(lines.Evaluate(0.5f), 4);
    EXPECT_EQ(lines.Evaluate(2.5f), 5);
    EXPECT_EQ(lines.Evaluate(9), 0);
    // The slopes are 0 at the start and 4 at the end, which makes this piece t * t.
    EXPECT_FLOAT_EQ((Curve{{0, 0, 0, 0}, {2, 4, 4, 4}}.Evaluate(0.5f)), 0.25f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(PerlinNoise, IsSmoothAcrossCellsAndUsesItsRange) {
    float low = 1, high = 0, previous = PerlinNoise(-20, -7.4f);
    for (float x = -20; x < 20; x += 0.01f) {
        // The slanted line crosses cell borders in both directions.
        const float noise = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(noise, previous, 0.02f) << x;
        previous = noise;
        low = std::min(low, noise);
        high = std::max(high, noise);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    EXPECT_EQ(PerlinNoise(0, 0), 0.5f);
}

}  // namespace
}  // namespace engine
