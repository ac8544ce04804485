/*
 * Moves an upright capsule among colliders by sweeping its shape and correcting its position and
 * velocity itself. `Move` first rides along with the platform underfoot, then surveys the
 * surroundings, pushes the capsule out of overlaps, slides it along what it meets and looks for
 * ground. `Survey` has to come before the other steps, as it fills `_near`, the list that the
 * sweeps and `Depenetrate` read. The ground found at the end of one move, with its pose, steers
 * the next: it decides whether travel follows a slope, whether steps are climbed and how the
 * platform carries the character.
 */
#include "engine/motion/character_movement.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float ShortestMove = 0.0001f;
/// Metres a second at which two like characters part when they stand in one place.
constexpr float ShoveSpeed = 2;
/// Metres a second at which the figure catches up after a step.
constexpr float RootCatchUp = 3;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The same way over the map, but rising and falling with the surface.
Vec3 AlongSlope(Vec3 travel, Vec3 normal) {
    // Solves for the rise that makes the travel perpendicular to the normal, which must not be
    // level. On the normal (-0.6, 0.8, 0), a travel of (1, 0, 0) rises by 0.6 / 0.8 = 0.75.
    return {travel.x, -glm::dot(Level(travel), normal) / normal.y, travel.z};
}

Vec3 Deflected(Vec3 motion, Vec3 normal) {
    // Takes out only the part that runs into the surface; motion away from it passes unchanged.
    return motion - normal * std::min(glm::dot(motion, normal), 0.0f);
}

float MassOf(const Component& component) {
    const Ref<RigidBody> body = component.GetComponent<RigidBody>();
    return body && body->mass > 0 ? body->mass : 1;
}

}  // namespace

void CharacterMovement::Describe(Type<CharacterMovement>& type) {
    type.Field("radius", &CharacterMovement::radius);
    type.Field("height", &CharacterMovement::height);
    type.Field("rootTransform", &CharacterMovement::rootTransform);
    type.Field("planeConstraint", &CharacterMovement::planeConstraint);
    type.Field("slopeLimit", &CharacterMovement::slopeLimit);
    type.Field("stepOffset", &CharacterMovement::stepOffset);
    type.Field("perchOffset", &CharacterMovement::perchOffset);
    type.Field("perchAdditionalHeight", &CharacterMovement::perchAdditionalHeight);
    type.Field("collisionLayers", &CharacterMovement::collisionLayers);
    type.Field("collidesWithTriggers", &CharacterMovement::collidesWithTriggers);
    type.Field("enablePhysicsInteraction", &CharacterMovement::enablePhysicsInteraction);
    type.Field("pushForceScale", &CharacterMovement::pushForceScale);
    type.Field("impartPlatformMovement", &CharacterMovement::impartPlatformMovement);
    type.Field("impartPlatformRotation", &CharacterMovement::impartPlatformRotation);
}

void CharacterMovement::OnCreate() {
    _near.reserve(16);
    SetDimensions(radius, height);
}

void CharacterMovement::SetDimensions(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    Ref<CapsuleCollider> collider = GetComponent<CapsuleCollider>();
    if (!collider) collider = GetObject().AddComponent<CapsuleCollider>();
    collider->SetRadius(radius);
    collider->SetHeight(height);
    // Half the height up, so that the object's position is at the feet.
    collider->SetCenter(axis::Up * (height / 2));
}

void CharacterMovement::SetConstrainToGround(bool constrain) {
    _constrainToGround = constrain;
    if (!constrain) LeaveGround();
}

void CharacterMovement::LeaveGround() {
    _ground = nullptr;
    // `Move` and `FindGround` rely on a normal that points upwards even when there is no ground.
    _groundNormal = axis::Up;
}

void CharacterMovement::Teleport(Vec3 position) {
    GetTransform().SetPosition(position);
    // Otherwise the next move would carry the character along with the platform it has left.
    LeaveGround();
    Physics::SyncTransforms();
}

void CharacterMovement::Displace(Vec3 offset) {
    const Vec3 feet = GetTransform().Position();
    Survey(feet, glm::length(offset));
    // It is put there, not sent: its own velocity stays as it was.
    const Vec3 kept = velocity;
    // `Slide` takes speed out of `velocity` at each obstacle, hence the copy put back after it.
    const Vec3 end = Slide(Depenetrate(feet), offset);
    velocity = kept;
    _collisionCount = 0;
    GetTransform().Warp(end - feet);
    LeaveGround();
    Physics::SyncTransforms();
}

Shape CharacterMovement::CapsuleAt(Vec3 feet) const {
    return Shape::Capsule(feet + axis::Up * (height / 2), radius, height);
}

void CharacterMovement::Move(float seconds) {
    // Cleared before the check, so an inactive character reports no contacts from an earlier move.
    _collisionCount = 0;
    if (!IsActiveAndEnabled()) return;

    const Vec3 start = RidePlatform(GetTransform().Position());
    // The reach covers the travel and also the probes for steps and floor, which look up to
    // `stepOffset + perchAdditionalHeight` below the feet.
    const Vec3 shove = Survey(start, glm::length(velocity) * seconds + stepOffset + perchAdditionalHeight);
    Vec3 travel = (velocity + shove) * seconds;
    // On the ground the vertical velocity is replaced by the slope's rise, so a jump takes effect
    // only once `LeaveGround` has been called.
    if (IsGrounded()) travel = AlongSlope(travel, _groundNormal);

    Vec3 feet = FindGround(Slide(Depenetrate(start), travel));
    if (planeConstraint != PlaneConstraint::None) {
        // The constraint's value less one is the index of the component: 1 holds x. The coordinate
        // goes back to `start`, after the platform's ride, so a platform can still carry the
        // character along the held axis.
        const int fixed = static_cast<int>(planeConstraint) - 1;
        feet[fixed] = start[fixed];
        velocity[fixed] = 0;
    }
    GetTransform().SetPosition(feet);
    EaseRoot(seconds);
}

Vec3 CharacterMovement::RidePlatform(Vec3 feet) {
    if (!_ground) return feet;

    const Transform& platform = _ground->GetTransform();
    if (platform.Position() == _platformPosition && platform.Rotation() == _platformRotation) return feet;

    // The turn since `FindGround` last noted the platform's pose. If the platform turns by 90
    // degrees about y, feet one metre ahead of its centre end one metre to its right.
    const Quat turn = platform.Rotation() * glm::inverse(_platformRotation);
    // Levelled, so a tilting platform turns the character but leaves it upright.
    if (impartPlatformRotation)
        GetTransform().SetRotation(LookRotation(Level(turn * GetTransform().Forward())));
    return impartPlatformMovement ? platform.Position() + turn * (feet - _platformPosition) : feet;
}

Vec3 CharacterMovement::Survey(Vec3 feet, float reach) {
    const AlignedBox own = CapsuleAt(feet).Bounds();
    const AlignedBox around{own.min - reach, own.max + reach};
    Vec3 shove{0};
    _near.clear();
    for (const PhysicsWorld::Entry& entry : PhysicsWorld::Current().Entries()) {
        Collider& collider = *entry.collider;
        if (collider.IsTrigger() && !collidesWithTriggers) continue;
        const SceneObject& object = collider.GetObject();
        if (!collisionLayers.Contains(object.GetLayer()) || !collider.Bounds().Touches(around) ||
            object.IsWithin(GetObject())) {
            continue;
        }
        // Other characters do not go into `_near`: they push each other apart softly instead of
        // blocking the way.
        if (const Ref<CharacterMovement> other = object.GetComponent<CharacterMovement>()) {
            shove += ShoveFrom(*other);
        } else {
            _near.push_back(&collider);
        }
    }
    return shove;
}

Vec3 CharacterMovement::ShoveFrom(const CharacterMovement& other) const {
    if (!enablePhysicsInteraction || !other.enablePhysicsInteraction) return Vec3(0);

    const Vec3 apart = GetTransform().Position() - other.GetTransform().Position();
    // 1 when both stand in one place, 0 when they just touch. Two radii of 0.5 at 0.75 apart
    // overlap by 0.25, so with equal masses and a scale of 1 the push is 0.5 metres a second.
    const float overlap = 1 - glm::length(Level(apart)) / (radius + other.radius);
    if (overlap <= 0 || apart.y > other.height || -apart.y > height) return Vec3(0);
    return Normalized(Level(apart)) *
           (ShoveSpeed * overlap * other.pushForceScale * MassOf(other) / MassOf(*this));
}

std::optional<CastHit> CharacterMovement::SweepNear(const Shape& shape, Vec3 direction,
                                                    float distance) const {
    const AlignedBox path = shape.Bounds().Swept(direction * distance);
    std::optional<CastHit> nearest;
    for (Collider* collider : _near) {
        if (!collider->Bounds().Touches(path)) continue;
        const auto met = Sweep(shape, direction, distance, collider->GetShape());
        // What it starts in stops it only from going deeper.
        if (!met || glm::dot(met->normal, direction) >= 0) continue;
        // Each hit shortens the sweep, so a later collider has to be at least as near to replace
        // it. A start inside a collider counts as distance 0.
        distance = std::max(met->distance, 0.0f);
        nearest = CastHit{collider, met->point, met->normal, distance};
    }
    return nearest;
}

Vec3 CharacterMovement::Depenetrate(Vec3 feet) const {
    for (const Collider* collider : _near) {
        // Built anew for each collider, because the one before may have moved the feet.
        const Shape capsule = CapsuleAt(feet);
        if (!collider->Bounds().Touches(capsule.Bounds())) continue;
        const Separation gap = Separate(capsule, collider->GetShape());
        // The distance is negative in an overlap: 0.1 deep with a skin of 0.01 moves the feet by
        // 0.11, leaving the skin as a gap.
        if (gap.distance < 0) feet += gap.normal * (advanced.skin - gap.distance);
    }
    return feet;
}

// Goes up to the first obstacle, bends the remaining travel and the velocity along it, and
// repeats. Whatever travel is left after `maxSlides` rounds is dropped.
Vec3 CharacterMovement::Slide(Vec3 feet, Vec3 travel) {
    for (int slide = 0; slide < advanced.maxSlides; ++slide) {
        const float distance = glm::length(travel);
        if (distance < ShortestMove) break;
        const Vec3 direction = travel / distance;
        const std::optional<CastHit> hit = SweepNear(CapsuleAt(feet), direction, distance);
        if (!hit) return feet + travel;

        // Stops a skin's width off the surface, so the next sweep does not begin in touch with it.
        feet += direction * hit->distance + hit->normal * advanced.skin;
        travel = direction * (distance - hit->distance);
        const bool walkable = IsWalkable(hit->normal);
        // Only a character on the ground climbs steps, and only where the contact is no higher
        // than `stepOffset` above the feet.
        if (!walkable && IsGrounded() && hit->point.y - feet.y <= stepOffset) {
            if (const std::optional<Vec3> above = StepOver(feet, Level(travel))) {
                // The capsule jumps up at once while the figure lags behind by the same height,
                // for `EaseRoot` to make up. The step uses the rest of the travel, so the slide
                // ends here.
                _rootLag = std::min(_rootLag + above->y - feet.y, stepOffset);
                return *above;
            }
        }
        // Contacts beyond the array's size go unrecorded but still turn the travel.
        if (_collisionCount < _collisions.size())
            _collisions[_collisionCount++] = {hit->collider, hit->point, hit->normal, walkable};

        if (walkable) {
            travel = AlongSlope(travel, hit->normal);
            // Landing ends the fall but leaves an upward speed alone.
            velocity.y = std::max(velocity.y, 0.0f);
        } else {
            // A slope that is too steep is a wall to one who runs at it, and a slide to one who falls on it.
            const bool asWall =
                hit->normal.y > 0 && (IsGrounded() || glm::dot(Level(travel), hit->normal) < 0);
            // With its rise removed, the normal cannot turn a run at a steep slope into a climb.
            const Vec3 normal = asWall ? Normalized(Level(hit->normal)) : hit->normal;
            travel = Deflected(travel, normal);
            velocity = Deflected(velocity, normal);
        }
    }
    return feet;
}

// Tries the step in three sweeps: up by `stepOffset`, ahead, and down onto the tread. If either of
// the first two meets something, or the last finds nothing to stand on, there is no step and the
// caller treats the hit as an obstacle.
std::optional<Vec3> CharacterMovement::StepOver(Vec3 feet, Vec3 travel) const {
    // Far enough to get the foot over the edge, however slowly it walks.
    const float distance = std::max(glm::length(travel), 4 * advanced.skin);
    const Vec3 direction = Normalized(travel);
    if (SweepNear(CapsuleAt(feet), axis::Up, stepOffset)) return std::nullopt;
    Vec3 raised = feet + axis::Up * stepOffset;
    if (SweepNear(CapsuleAt(raised), direction, distance)) return std::nullopt;
    raised += direction * distance;

    const std::optional<CastHit> tread = SweepNear(CapsuleAt(raised), -axis::Up, stepOffset);
    if (!tread || tread->point.y - feet.y > stepOffset || !CanStandOn(*tread, raised)) return std::nullopt;
    return raised - axis::Up * (tread->distance - advanced.skin);
}

// Sets the feet on the ground below, if there is any, and notes its pose for `RidePlatform`. The
// old ground is forgotten first, so each early return leaves the character in the air.
Vec3 CharacterMovement::FindGround(Vec3 feet) {
    const bool wasGrounded = IsGrounded();
    LeaveGround();
    // A character that is rising off the ground must not be caught by the floor it has just left.
    if (!_constrainToGround || (!wasGrounded && velocity.y > 0)) return feet;

    // One who was on the ground is drawn down by up to a step, which keeps it on stairs and
    // downhill slopes; one in the air lands only when close.
    const float reach = wasGrounded ? stepOffset : 4 * advanced.skin;
    const std::optional<CastHit> hit = SweepNear(CapsuleAt(feet), -axis::Up, reach + advanced.skin);
    if (!hit || !CanStandOn(*hit, feet)) return feet;

    _ground = hit->collider;
    // At an edge the contact's normal may be too steep although the foot may stand there; the
    // upward normal from `LeaveGround` then stays.
    if (IsWalkable(hit->normal)) _groundNormal = hit->normal;
    _platformPosition = _ground->GetTransform().Position();
    _platformRotation = _ground->GetTransform().Rotation();
    velocity.y = 0;
    return feet - axis::Up * (hit->distance - advanced.skin);
}

bool CharacterMovement::IsWalkable(Vec3 normal) const {
    // With a limit of 45 degrees, the normal's y must be at least about 0.707. The test against 0
    // shuts out walls even at a limit of 90, and `AlongSlope` divides by this y.
    return normal.y > 0 && normal.y >= std::cos(slopeLimit * DegreesToRadians);
}

bool CharacterMovement::CanStandOn(const CastHit& hit, Vec3 feet) const {
    const auto floorBelow = [this](Vec3 point, float depth) {
        // A sphere without radius makes the sweep a ray.
        const std::optional<CastHit> floor = SweepNear(Shape::Sphere(point, 0), -axis::Up, depth);
        return floor && IsWalkable(floor->normal);
    };
    const Vec3 toContact = Level(hit.point - feet);
    if (!IsWalkable(hit.normal)) {
        // The round foot of the capsule gets a slanted normal from an edge. The probe therefore
        // starts slightly beyond and above the contact, to learn whether a walkable surface lies
        // behind the edge.
        const Vec3 justInside = hit.point + (Normalized(toContact) + axis::Up * 2.0f) * advanced.skin;
        if (!floorBelow(justInside, 4 * advanced.skin)) return false;
    }
    // A contact near the middle of the foot bears the character by itself; one further out needs a
    // floor below the centre as well, or the character slips off the edge.
    return glm::length(toContact) <= perchOffset || floorBelow(feet, stepOffset + perchAdditionalHeight);
}

void CharacterMovement::EaseRoot(float seconds) {
    _rootLag = MoveTowards(_rootLag, 0, RootCatchUp * seconds);
    if (!rootTransform || _rootLag == _shownRootLag) return;
    // Adds only the change in lag, so an offset that the figure has for other reasons survives.
    // After a step of 0.3, moves of 0.02 seconds leave lags of 0.24, 0.18 and so on down to 0.
    rootTransform->SetLocalPosition(rootTransform->LocalPosition() + axis::Up * (_shownRootLag - _rootLag));
    _shownRootLag = _rootLag;
}

}  // namespace engine
