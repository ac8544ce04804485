/*
 * Steers a bot by casting boxes for obstacles and setting the target of a damped spring. Each
 * physics step looks for an obstacle, lets it change the target line if it is a new one, and then
 * advances the spring; the frame update places the bot at the result. The remembered obstacle is
 * what keeps one decision from being taken again on every step.
 */
#include "game/race/steering/npc_obstacle_avoid.h"

#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"

namespace game {
namespace {

// The half sizes of the boxes that it casts, and how far it casts them.
constexpr Vec3 SideProbe{0.1f, 5, 1};
// This box is 100 wide in all, so it meets obstacles well to the side of the bot's line;
// DetectedObstacle sorts out which are in the way.
constexpr Vec3 FrontProbe{50, 5, 1};
constexpr float SideRange = 20;
constexpr float FrontRange = 100;

// The room that it leaves when it passes an obstacle.
constexpr float MinMargin = 0.2f;
constexpr float MaxMargin = 0.5f;

}  // namespace

void NPCObstacleAvoid::Describe(Type<NPCObstacleAvoid>& type) {
    type.Field("sensor", &NPCObstacleAvoid::sensor);
    type.Field("springConstant", &NPCObstacleAvoid::springConstant);
    type.Field("damperConstant", &NPCObstacleAvoid::damperConstant);
    type.Field("characterRadius", &NPCObstacleAvoid::characterRadius);
    type.Field("boosterTag", &NPCObstacleAvoid::boosterTag);
    type.Field("movementLength", &NPCObstacleAvoid::movementLength);
    type.Field("MissCount", &NPCObstacleAvoid::MissCount);
    type.Field("MissPercent", &NPCObstacleAvoid::MissPercent);
}

void NPCObstacleAvoid::OnCreate() {
    EventManager::Instance()->RegisterForEvent(events::StartGamePlay, {this, &NPCObstacleAvoid::Wake});
}

void NPCObstacleAvoid::OnDestroy() {
    EventManager::UnRegisterForEvent(events::StartGamePlay, {this, &NPCObstacleAvoid::Wake});
}

void NPCObstacleAvoid::OnStart() {
    UpdateInitialDistance();
    _layerMask = LayerMask::Named("Obstacles");
}

void NPCObstacleAvoid::UpdateInitialDistance() {
    // Target and coordinate get the same x, so the spring starts with no pull.
    _bouncyDistance.DesiredDistance = GetTransform().Position().x;
    _bouncyDistance.Initialize(_bouncyDistance.DesiredDistance);
    _bouncyDistance.Max = movementLength;
}

void NPCObstacleAvoid::OnPhysicsStep() {
    // Sensing comes first, so a new line already acts in this step.
    if (const Ref<Collider> obstacle = SenseObstacle()) DetectedObstacle(*obstacle);
    _bouncyDistance.SpringConstant = springConstant;
    _bouncyDistance.DampingCoefficient = damperConstant;
    _bouncyDistance.Step();
}

Ref<Collider> NPCObstacleAvoid::SenseObstacle() {
    const Vec3 position = GetTransform().Position();
    const QueryFilter obstacles{.layers = _layerMask, .ignore = {}};
    // A hit on either side ends the search, left before right. While the bot is beside an
    // obstacle, that one stays current and the next one ahead has to wait.
    for (const Vec3 side : {-axis::Right, axis::Right}) {
        if (const auto hit = Physics::Cast(Shape::Box(position, SideProbe), side, SideRange, obstacles))
            return hit->collider;
    }
    const auto ahead =
        Physics::CastAll(Shape::Box(position, FrontProbe), axis::Forward, FrontRange, _hits, obstacles);
    if (ahead.empty()) return {};
    const auto distance = [position](const CastHit& hit) { return glm::distance(hit.point, position); };
    return std::ranges::min_element(ahead, {}, distance)->collider;
}

void NPCObstacleAvoid::DetectedObstacle(Collider& obstacle) {
    // The obstacle is remembered before anything is decided, so a miss or an obstacle out of the
    // way also counts as dealt with. Only the last one is kept: meeting another in between means
    // deciding afresh.
    if (std::exchange(_currentObstacle, obstacle) == Ref(obstacle)) return;
    // A miss uses up one of the count and leaves the target line as it was.
    if (MissCount > 0 && MissPercent >= Random().Range(0, 100)) {
        --MissCount;
        return;
    }
    // Where it sees the obstacle from its body, turned as it is while it swerves.
    const float offset = GetTransform().InverseTransformPoint(obstacle.GetTransform().Position()).x;
    const float caution = Random().Range(0.0f, MaxMargin);
    // With a radius of 0.45, an obstacle 1 to each side and a caution of 0.3, the limit is 1.75:
    // an offset of 2 is ignored and one of 1.5 makes it swerve.
    if (std::abs(offset) > caution + characterRadius + obstacle.Bounds().Extents().x) return;
    // An obstacle to the right, or dead ahead, is passed on the left.
    const float line = offset >= 0 ? AvoidLeft(obstacle) : AvoidRight(obstacle);
    // At a step of 0.02 s the factor is 1, and the target becomes the line itself.
    _bouncyDistance.DesiredDistance = Lerp(_bouncyDistance.DesiredDistance, line, Time::Delta() * 50);
}

float NPCObstacleAvoid::Avoid(const Collider& obstacle, float side) const {
    const float x = obstacle.GetTransform().Position().x;
    const float clearance = obstacle.Bounds().Extents().x + characterRadius;
    for (const float way : {side, -side}) {
        const float line = x + way * (clearance + Random().Range(MinMargin, MaxMargin));
        // Multiplying by the side tests only the edge that the bot would move towards. For x = 3,
        // clearance 1.95, margin 0.3 and a lane half of 5, the right gives 5.25 and fails, and the
        // left gives 0.75 and is taken.
        if (line * way <= movementLength) return line;
    }
    // Neither side has room, so it makes for the edge farther from the obstacle's centre, or the
    // right one when the centre is at 0.
    return x > 0 ? -movementLength : movementLength;
}

void NPCObstacleAvoid::OnTriggerEnter(Collider& other) {
    // Forgetting the obstacle lets the next physics step decide about it again, should it still be
    // sensed. Tagged objects that carry a SpeedBooster leave the memory alone.
    if (other.GetObject().HasTag(boosterTag) && !other.GetComponent<SpeedBooster>())
        _currentObstacle = nullptr;
}

}  // namespace game
