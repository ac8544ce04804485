/*
 * Makes the game's random source from the runtime's seed on first use, and draws points within a
 * circle or sphere.
 */
#include "engine/runtime/random.h"

#include "engine/runtime/run_local.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

struct GameRandom {
    RandomSource source{Runtime::Current().Setup().seed};
};
RunLocal<GameRandom> gameRandom;

// Draws from the enclosing square or cube until a point fits: (0.9, 0.8) gives 1.45 and is
// redrawn, so the number of draws varies.
template <class Point>
Point InsideUnitBall(RandomSource& source) {
    Point point;
    do {
        for (int i = 0; i < Point::length(); ++i) point[i] = source.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

Vec2 RandomSource::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

RandomSource& Random() {
    return gameRandom->source;
}

}  // namespace engine
