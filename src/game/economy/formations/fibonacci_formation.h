#pragma once

#include "game/game.h"

namespace game {

/// A formation that makes its own points, in its object's space, each shifted by noise and scaled by a
/// spread.
class FormationBase : public Component {
public:
    static void Describe(Type<FormationBase>& type);

    virtual std::vector<Vec3> EvaluatePoints() const = 0;
    /// The same amount along x and z.
    virtual Vec3 GetNoise(Vec3 pos) const;

protected:
    float noise = 0;
    float spread = 1;
};

/// Points on concentric rings, which become spirals when the radius grows along each.
class FibonacciFormation final : public FormationBase {
public:
    static void Describe(Type<FibonacciFormation>& type);

    std::vector<Vec3> EvaluatePoints() const override { return EvaluatePoints(amount); }
    /// Every ring gets as many; what is left over is dropped.
    std::vector<Vec3> EvaluatePoints(int count) const;
    /// `angle` is in radians.
    Vec3 GetPosition(float angle, float rad) const;
    /// Of point `j` on ring `i`, in radians.
    float CalculateAngle(int i, int j, int amountPerRing) const;

private:
    int amount = 10;
    float radius = 1;
    float radiusGrowthMultiplier = 0;  ///< Added to the radius with each point of a ring.
    float rotations = 1;
    int rings = 1;
    float ringOffset = 1;
    float nthOffset = 0;  ///< Odd rings are spaced as if they had this many points more.
    Vec3 useAxis{1, 1, 0};
};

}  // namespace game
