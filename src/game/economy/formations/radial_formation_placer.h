#pragma once

#include "game/game.h"

namespace game {

/// Spreads points evenly over an arc in its object's x-y plane. Angles are degrees from +x towards +y.
class RadialFormationPlacer final : public Component {
public:
    static void Describe(Type<RadialFormationPlacer>& type);

    /// Each in the middle of its slice of the arc, unless `useStartAngle` places the first.
    std::vector<Vec3> GetRadialPositionsInLocalSpace(int positionsToGenerate, float targetDistance) const;

private:
    float minAngle = 0;
    float maxAngle = 180;
    float startAngle = 0;
    bool useStartAngle = false;
};

}  // namespace game
