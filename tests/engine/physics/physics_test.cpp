/*
 * Moves a body among triggers and a wall and checks the contacts it hears of, then the casts and
 * the interpolation. A contact is reported during a later physics step, not when the object moves,
 * so Heard steps before it collects the text. Casts and overlaps, in contrast, answer at once.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Toucher final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.GetObject().Name();
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.GetObject().Name(); }

    std::string heard;
    // Lets a test change the world in the middle of a round of reports.
    std::function<void()> onEnter;
};

// At 6 metres a second this adds 0.1 for each frame of a sixtieth of a second, however the physics
// steps fall.
class Stepper final : public Component {
    void OnPhysicsStep() override { GetTransform().Translate(axis::Forward * 6.0f * Time::Delta()); }
};

class PhysicsTest : public EngineTest {
protected:
    void OnStarted() override {
        runtime->Types().Add<Toucher>();
        runner = Build(R"(
- name: Runner
  components: [RigidBody, Toucher: {enabled: false}]
  children: [{name: Body, components: [CapsuleCollider]}]
- {name: Wall, at: [0, 0, 20], layer: Obstacles, components: [BoxCollider: {size: [10, 10, 1]}]}
- {name: Gate, at: [0, 0, 10], components: [BoxCollider: {isTrigger: true}, Toucher]}
- {name: Ring, at: [0, 0, 10], scale: 4, components: [SphereCollider: {isTrigger: true}]}
)");
    }

    /// What the runner hears in the next physics steps.
    std::string Heard() {
        Step(3);
        return std::exchange(runner->GetComponent<Toucher>()->heard, "");
    }
    std::string HeardAt(float z) {
        runner->GetTransform().SetPosition({0, 0, z});
        return Heard();
    }

    Ref<SceneObject> runner;
};

TEST_F(PhysicsTest, ContactsReachBothSidesOnceInOrderEvenWhenDisabled) {
    EXPECT_EQ(HeardAt(0), "");
    // Gate reaches 0.5 and Ring 2 from z = 10. At 12 the body's radius of 0.5 brings it back to
    // 11.5, which is out of Gate but still in Ring.
    EXPECT_EQ(HeardAt(10), "+Gate+Ring");
    EXPECT_EQ(HeardAt(10.1f), "");
    EXPECT_EQ(HeardAt(12), "-Gate");
    EXPECT_EQ(HeardAt(20), "-Ring") << "two solids make no contact";
    EXPECT_EQ(Get<Toucher>("Gate")->heard, "+Body-Body") << "nor do two triggers without a body";
}

TEST_F(PhysicsTest, AContactEndsWhenAColliderIsDisabledFilteredOutOrDestroyed) {
    HeardAt(10);
    const auto gate = Get<BoxCollider>("Gate");
    // Both changes fall between two physics steps, and still the old contact ends and a new one
    // begins.
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    EXPECT_EQ(Heard(), "-Gate+Gate");

    gate->SetTouches(LayerMask::Named("Racers"));
    EXPECT_EQ(Heard(), "-Gate");

    FindObject("Ring")->Destroy();
    EXPECT_EQ(Heard(), "-Ring");
}

TEST_F(PhysicsTest, AContactThatAnEarlierListenerForestallsNeverBegins) {
    // Both contacts are due in the same step. Gate's report disables Ring, so Ring is never
    // entered and later has no exit either.
    runner->GetComponent<Toucher>()->onEnter = [] { Get<Collider>("Ring")->SetEnabled(false); };
    EXPECT_EQ(HeardAt(10), "+Gate");
    EXPECT_EQ(HeardAt(0), "-Gate");
}

TEST_F(PhysicsTest, OnlyAContinuousBodyTouchesWhatItLeapsOver) {
    HeardAt(0);
    EXPECT_EQ(HeardAt(15), "");

    runner->GetComponent<RigidBody>()->collisionDetection = CollisionDetection::Continuous;
    // The way back from 15 to 0 is swept, so both triggers are entered and left within one leap.
    EXPECT_EQ(HeardAt(0), "+Gate+Ring-Gate-Ring");

    // After SyncTransforms the body, still continuous, gets to 15 without touching what lies
    // between.
    Physics::SyncTransforms();
    EXPECT_EQ(HeardAt(15), "");
}

TEST_F(PhysicsTest, CastsFindTheNearestFirstAndSeeAMoveAtOnce) {
    const auto names = [](const QueryFilter& filter, std::size_t room = 8) {
        std::vector<CastHit> buffer(room);
        std::string text;
        // The direction has a length of 3, but distances come back in metres. Body is missing at
        // first because the ray starts inside it.
        for (const CastHit& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 3}, 100, buffer, filter)) {
            text += fmt::format("{} {:.1f} ", hit.collider->GetObject().Name(), hit.distance);
        }
        return text;
    };
    EXPECT_EQ(names({}), "Ring 8.0 Gate 9.5 Wall 19.5 ");
    // With room for two hits, the nearest two are kept.
    EXPECT_EQ(names({}, 2), "Ring 8.0 Gate 9.5 ");
    EXPECT_EQ(names({.triggers = false}), "Wall 19.5 ");
    // No step follows the move, and the next cast already sees it.
    runner->GetTransform().SetPosition({0, 0, 5});
    EXPECT_EQ(names({.triggers = false}), "Body 4.5 Wall 19.5 ");
    EXPECT_EQ(names({.triggers = false, .ignore = runner}), "Wall 19.5 ");

    // The box is given by half its sides, so it reaches from -20 to 80 in x and meets the wall.
    // Its front is 1 ahead of its centre: 19.5 - 1 = 18.5.
    const auto hit = Physics::Cast(Shape::Box({30, 0, 0}, {50, 5, 1}), axis::Forward, 100,
                                   {LayerMask::Named("Obstacles")});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 18.5f, 0.001f);
    EXPECT_NEAR(hit->normal.z, -1, 0.001f);

    std::array<Ref<Collider>, 4> buffer;
    // The capsule starts at x = 1.3, inside Ring's radius of 2 but clear of Gate, which ends at
    // 0.5.
    EXPECT_THAT(Physics::Overlap(Shape::Capsule({1.8f, 0, 10}, 0.5f, 2), buffer),
                testing::ElementsAre(Get<Collider>("Ring")));
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyFromFrameToFrameAndCanBeTeleported) {
    runner->GetComponent<RigidBody>()->interpolate = true;
    runner->AddComponent<Stepper>();
    Transform& transform = runner->GetTransform();
    Step(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = transform.Position().z;
        // A move made from outside between the steps has to survive the interpolation, so x gains
        // the full 1 in each frame.
        transform.Translate(axis::Right);
        Step();
        EXPECT_NEAR(transform.Position().z - before, 0.1f, 0.001f);
    }
    EXPECT_EQ(transform.Position().x, 20);

    // The jump is taken as it is and not blended with the old place; the tolerance allows for one
    // step forward.
    transform.SetPosition({0, 0, -50});
    Step();
    EXPECT_NEAR(transform.Position().z, -50, 0.13f);
}

}  // namespace
}  // namespace engine
