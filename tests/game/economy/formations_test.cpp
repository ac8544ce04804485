/*
 * Checks the points that two formation components compute for small counts, against positions
 * worked out by hand.
 */
#include "game/economy/formations/fibonacci_formation.h"
#include "game/economy/formations/radial_formation_placer.h"
#include "support/game_test.h"

namespace game {
namespace {

using Formations = GameTest;

void ExpectPoints(const std::vector<Vec3>& points, const std::vector<Vec3>& expected) {
    // A wrong count ends this helper before the loop could index past the shorter list.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(glm::distance(points[i], expected[i]), 0.001f) << i;
}

TEST_F(Formations, AnArcIsCutIntoEqualSlices) {
    Build(
        "[{name: Centred, components: [RadialFormationPlacer]}, {name: FromZero, components: "
        "[RadialFormationPlacer: {useStartAngle: true}]}]");
    const auto points = [](const char* name, int count) {
        return Get<RadialFormationPlacer>(name)->GetRadialPositionsInLocalSpace(count, 2);
    };
    // Three slices of 60 degrees: centred points sit at 30, 90 and 150 degrees, while those from
    // the start angle sit at 0, 60 and 120.
    ExpectPoints(points("Centred", 3), {{1.732f, 1, 0}, {0, 2, 0}, {-1.732f, 1, 0}});
    ExpectPoints(points("FromZero", 3), {{2, 0, 0}, {1, 1.732f, 0}, {-1, 1.732f, 0}});
    ExpectPoints(points("Centred", 0), {});
}

TEST_F(Formations, RingsShareThePointsAndDropTheRest) {
    Build(
        "[{name: Rings, components: [FibonacciFormation: {amount: 5, rings: 2, nthOffset: 2, "
        "radiusGrowthMultiplier: 0.5, spread: 2}]}]");
    // Without noise, every point is shifted by half a unit along x and z.
    ExpectPoints(Get<FibonacciFormation>("Rings")->EvaluatePoints(),
                 {{3, 0, 1}, {-2, 0, 1}, {5, 0, 1}, {1, 5, 1}});
    // Each ring gets the whole-number share of the amount. Five points on 2 rings give 2 each and
    // drop one, and a single point gives none.
    ExpectPoints(Get<FibonacciFormation>("Rings")->EvaluatePoints(1), {});
}

}  // namespace

}  // namespace game
