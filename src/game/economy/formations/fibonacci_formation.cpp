/*
 * Builds the points ring by ring: an index becomes an angle, the angle and a distance become a
 * position, and that position is shifted by noise before the spread scales the sum. Nothing is
 * cached, so each evaluation follows the current fields.
 */
#include "game/economy/formations/fibonacci_formation.h"

#include "engine/math/perlin_noise.h"

namespace game {

void FormationBase::Describe(Type<FormationBase>& type) {
    type.Field("noise", &FormationBase::noise);
    type.Field("spread", &FormationBase::spread);
}

Vec3 FormationBase::GetNoise(Vec3 pos) const {
    // With `noise` at 0 every point samples the same spot, so all get the same shift.
    const float shift = PerlinNoise(pos.x * noise, pos.z * noise);
    return {shift, 0, shift};
}

void FibonacciFormation::Describe(Type<FibonacciFormation>& type) {
    type.Base<FormationBase>();
    type.Field("amount", &FibonacciFormation::amount);
    type.Field("radius", &FibonacciFormation::radius);
    type.Field("radiusGrowthMultiplier", &FibonacciFormation::radiusGrowthMultiplier);
    type.Field("rotations", &FibonacciFormation::rotations);
    type.Field("rings", &FibonacciFormation::rings);
    type.Field("ringOffset", &FibonacciFormation::ringOffset);
    type.Field("nthOffset", &FibonacciFormation::nthOffset);
    type.Field("useAxis", &FibonacciFormation::useAxis);
}

std::vector<Vec3> FibonacciFormation::EvaluatePoints(int count) const {
    std::vector<Vec3> points;
    for (int ring = 0; ring < rings; ++ring) {
        // 11 points on 3 rings give 3 each. Dividing inside the loop keeps zero rings from
        // reaching the division.
        const int perRing = count / rings;
        const float ringRadius = radius + ringOffset * static_cast<float>(ring);
        for (int j = 0; j < perRing; ++j) {
            const float distance = ringRadius + radiusGrowthMultiplier * static_cast<float>(j);
            const Vec3 point = GetPosition(CalculateAngle(ring, j, perRing), distance);
            points.push_back(spread * (point + GetNoise(point)));
        }
    }
    return points;
}

Vec3 FibonacciFormation::GetPosition(float angle, float rad) const {
    // The axis mask picks the plane: {1, 1, 0} gives x-y, {1, 0, 1} gives x-z.
    return useAxis * Vec3(std::cos(angle), std::sin(angle), std::sin(angle)) * rad;
}

float FibonacciFormation::CalculateAngle(int i, int j, int amountPerRing) const {
    // With 4 points, one rotation and `nthOffset` 1, point 1 is at Pi / 2 on even rings and 2 * Pi
    // / 5 on odd ones.
    const float slices = static_cast<float>(amountPerRing) + (i % 2 != 0 ? nthOffset : 0);
    return static_cast<float>(j) * Pi * (2 * rotations) / slices;
}

}  // namespace game
