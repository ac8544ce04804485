/*
 * Cuts an arc into equal slices and walks it one slice at a time, turning each angle into a point
 * at the wanted distance.
 */
#include "game/economy/formations/radial_formation_placer.h"

namespace game {

void RadialFormationPlacer::Describe(Type<RadialFormationPlacer>& type) {
    type.Field("minAngle", &RadialFormationPlacer::minAngle);
    type.Field("maxAngle", &RadialFormationPlacer::maxAngle);
    type.Field("startAngle", &RadialFormationPlacer::startAngle);
    type.Field("useStartAngle", &RadialFormationPlacer::useStartAngle);
}

std::vector<Vec3> RadialFormationPlacer::GetRadialPositionsInLocalSpace(int positionsToGenerate,
                                                                        float targetDistance) const {
    // Keeps zero out of the division and a negative count out of the vector's size.
    if (positionsToGenerate <= 0) return {};
    const float step = (maxAngle - minAngle) / static_cast<float>(positionsToGenerate);
    // Three points over 0 to 180 step by 60 and land on 30, 90 and 150; a start angle of 0 gives
    // 0, 60 and 120.
    float angle = useStartAngle ? startAngle : minAngle + step / 2;
    std::vector<Vec3> points(positionsToGenerate);
    for (Vec3& point : points) {
        const float radians = angle * DegreesToRadians;
        point = targetDistance * Vec3(std::cos(radians), std::sin(radians), 0);
        angle += step;
    }
    return points;
}

}  // namespace game
