/*
 * Reads a range from content and scatters points in a box and directions in a cone around up.
 */
#include "engine/graphics/spread.h"

#include "engine/types/value_type.h"

namespace engine {

void Spread::ReadContent(const Node& node, Loader& loader) {
    const auto ends = loader.Read<Vec2>(node);
    *this = {ends.x, ends.y};
}

Vec3 PointInBox(RandomSource& random, Vec3 size) {
    for (int i = 0; i < 3; ++i) size[i] *= random.Value() - 0.5f;
    return size;
}

Vec3 DirectionAroundUp(RandomSource& random, float degrees) {
    // Drawing the height evenly, not the angle, spreads directions evenly over the cap; 60 degrees
    // draws y from 0.5 to 1.
    const float y = random.Range(std::cos(degrees * DegreesToRadians), 1.0f);
    const float turn = random.Range(0.0f, 2 * Pi);
    const float reach = std::sqrt(std::max(0.0f, 1 - y * y));
    return {reach * std::cos(turn), y, reach * std::sin(turn)};
}

}  // namespace engine
