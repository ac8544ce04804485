#pragma once

namespace engine {

/// Smooth noise in 0..1 that is the same in every run. It is 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace engine
