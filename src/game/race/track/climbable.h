#pragma once

#include "engine/physics/physics.h"
#include "game/game.h"

namespace game {

/// A wall that racers climb.
class Climbable final : public Component {
public:
    static constexpr std::string_view Tag = "Climbable";

    static void Describe(Type<Climbable>& type);

    /// Without a collider from content it takes its object's own, and gives that object its tag.
    void AfterLoad();

    Vec3 BottomAnchorPoint() const { return myCollider->Bounds().min; }
    Vec3 TopAnchorPoint() const;
    /// The height that is left to climb from there. `pathPosition` is 0 between the bottom and the top,
    /// and otherwise how far below (negative) or above them it is.
    float ClosestPointOnPath(Vec3 position, float& pathPosition) const;

private:
    Ref<Collider> myCollider;
};

}  // namespace game
