/*
 * Answers where a wall's climb begins and ends, from the world box of its collider.
 */
#include "game/race/track/climbable.h"

namespace game {

void Climbable::Describe(Type<Climbable>& type) {
    type.Field("myCollider", &Climbable::myCollider);
}

void Climbable::AfterLoad() {
    if (myCollider) return;
    myCollider = GetComponent<Collider>();
    GetObject().SetTag(std::string(Tag));
}

Vec3 Climbable::TopAnchorPoint() const {
    const AlignedBox& bounds = myCollider->Bounds();
    return {bounds.min.x, bounds.max.y, bounds.min.z};
}

float Climbable::ClosestPointOnPath(Vec3 position, float& pathPosition) const {
    const float top = TopAnchorPoint().y;
    // Zero inside the climb: with the bottom at 2 and the top at 10, a height of 5 gives 0, 1
    // gives -1.
    pathPosition = position.y - Clamp(position.y, BottomAnchorPoint().y, top);
    return top - position.y;
}

}  // namespace game
