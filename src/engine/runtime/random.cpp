#include "engine/runtime/random.h"

#include "engine/runtime/run_local.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

struct GameRandom {
    RandomSource source{Runtime::Current().Setup().seed};
};
RunLocal<GameRandom> gameRandom;

template <class Point>
Point InsideUnitBall(RandomSource& source) {
    Point point;
    do {
        for (int i = 0; i < Point::length(); ++i) point[i] = source.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

// SplitMix64.
std::uint32_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomSource::Value() {
    return static_cast<float>(Bits() >> 8) / (1 << 24);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
}

float RandomSource::Range(float low, float high) {
    return low + (high - low) * Value();
}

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
