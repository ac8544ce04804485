/*
 * Runs small 2D scenes, written as YAML text, through the engine and checks where bodies end up
 * and what listeners were told. Each test builds its scene, fetches components by object name,
 * then moves the world on by a count with Step or by seconds with Play before reading the results.
 * Expected positions come from the equations of motion, with tolerances for motion worked out in
 * steps. A listener component on chosen objects keeps what it hears, so events can be checked
 * afterwards.
 */
#include "engine/physics2d/physics2d.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Entering and leaving go into one string as +Name and -Name, so a single comparison checks both
// the events and their order. Stays are just counted.
class Listener2D final : public Component, public TriggerListener2D, public CollisionListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        heard += "+" + other.GetObject().Name();
        if (onEnter) onEnter();
    }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { heard += "-" + other.GetObject().Name(); }
    void OnCollisionEnter2D(const Collision2D& collision) override { collisions.push_back(collision); }

    std::string heard;
    int stays = 0;
    std::vector<Collision2D> collisions;
    std::function<void()> onEnter;
};

class Physics2DTest : public EngineTest {
protected:
    // The type has to be registered before a scene text can name it.
    void OnStarted() override { runtime->Types().Add<Listener2D>(); }
};

TEST_F(Physics2DTest, ABallFallsByItsShareOfGravityAndBothSidesHearOfItsLanding) {
    Build(R"(
- name: Ball
  at: [0, 5, 3]
  components: [Rigidbody2D, Listener2D]
  children: [{name: Skin, components: [CircleCollider2D: {radius: 0.5}]}]
- {name: Feather, at: [4, 5, 0], components: [Rigidbody2D: {gravityScale: 0.25}, CircleCollider2D]}
- {name: Slab, at: [0, -0.5, 0], components: [BoxCollider2D: {size: [20, 1]}, Listener2D]}
)");
    const auto ball = Get<Rigidbody2D>("Ball");
    const auto feather = Get<Rigidbody2D>("Feather");
    Play(0.5f);
    // Half of g times t squared: after 0.5 s the ball has fallen about 1.23, to 3.77, and the
    // feather a quarter of that, to 4.69.
    EXPECT_NEAR(ball->Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(feather->Position().y, 5 - 0.25f * 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_EQ(FindObject("Ball")->GetTransform().Position().z, 3) << "depth is left alone";

    Play(1.5f);
    // The slab is 1 high and centred at -0.5, so its top is at 0 and a ball of radius 0.5 rests at
    // 0.5.
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
    const auto& landed = Get<Listener2D>("Ball")->collisions;
    ASSERT_EQ(landed.size(), 1u) << "the body's object hears for its collider";
    // Here `otherCollider` is the listener's own side, on the child Skin, and `collider` is what
    // it hit.
    EXPECT_EQ(landed[0].otherCollider->GetObject().Name(), "Skin");
    EXPECT_EQ(landed[0].collider->GetObject().Name(), "Slab");
    EXPECT_FALSE(landed[0].rigidbody) << "the slab has no body";
    EXPECT_EQ(landed[0].otherRigidbody, ball);
    EXPECT_GT(landed[0].relativeVelocity.y, 5);
    // The normal points from the listener towards what it met: down for the ball, up for the slab.
    EXPECT_NEAR(landed[0].normal.y, -1, 0.01f);
    const auto& felt = Get<Listener2D>("Slab")->collisions;
    // At a quarter of the gravity the same fall takes twice as long, so the ball lands first.
    ASSERT_EQ(felt.size(), 2u) << "the ball, and then the feather";
    EXPECT_EQ(felt[0].rigidbody, ball);
    EXPECT_NEAR(felt[0].normal.y, 1, 0.01f);
}

TEST_F(Physics2DTest, TriggersTellEnterStayAndExitAndADisabledColliderLeavesAtOnce) {
    Build(R"(
- {name: Ball, at: [0, 0, 0], components: [Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.5}]}
- {name: Gate, at: [0, 0, 0], components: [BoxCollider2D: {isTrigger: true}, Listener2D]}
- {name: Post, at: [5, 0, 0], components: [BoxCollider2D: {isTrigger: true}, Listener2D]}
)");
    const auto gate = Get<Listener2D>("Gate");
    Step(3);
    EXPECT_EQ(gate->heard, "+Ball");
    EXPECT_GE(gate->stays, 2);

    Get<CircleCollider2D>("Ball")->SetEnabled(false);
    EXPECT_EQ(gate->heard, "+Ball-Ball") << "within the call";
    // No step runs between enabling and moving the ball, so the gate must not notice that it was
    // back.
    Get<CircleCollider2D>("Ball")->SetEnabled(true);
    const int stays = gate->stays;
    Get<Rigidbody2D>("Ball")->SetPosition({5, 0});
    Step(3);
    EXPECT_EQ(gate->heard, "+Ball-Ball");
    EXPECT_EQ(gate->stays, stays);
    EXPECT_EQ(Get<Listener2D>("Post")->heard, "+Ball");

    FindObject("Gate")->GetTransform().SetPosition({5, 0, 0});
    // The gate now lies over the ball, but a static ball starts no new contact, and its contact
    // with the post ends.
    Get<Rigidbody2D>("Ball")->SetBodyType(RigidbodyType2D::Static);
    Step(3);
    EXPECT_EQ(gate->heard, "+Ball-Ball") << "nothing meets without a dynamic body";
    EXPECT_EQ(Get<Listener2D>("Post")->heard, "+Ball-Ball");

    FindObject("Ball")->Destroy();
    Step();
}

TEST_F(Physics2DTest, ForcesAndImpulsesCountTheMassAndFrozenMotionStays) {
    Build(R"(
- {name: Light, at: [0, 0, 0], components: [Rigidbody2D: {gravityScale: 0}, BoxCollider2D: {size: [4, 4]}]}
- {name: Heavy, at: [10, 0, 0], components: [Rigidbody2D: {gravityScale: 0, mass: 4}, CircleCollider2D]}
- {name: Rail, at: [20, 0, 0], components: [Rigidbody2D: {constraints: FreezePositionY}, CircleCollider2D]}
- {name: Lift, at: [30, 0, 0], components: [Rigidbody2D: {bodyType: Kinematic, gravityScale: 0}]}
)");
    const auto light = Get<Rigidbody2D>("Light");
    const auto heavy = Get<Rigidbody2D>("Heavy");
    light->AddForce({4, 0}, ForceMode2D::Impulse);
    heavy->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse shows at once, without a step: 4 over mass 1 gives 4, and 4 over mass 4 gives 1.
    EXPECT_NEAR(light->Velocity().x, 4, 1e-4f) << "whatever the size of its collider";
    EXPECT_NEAR(heavy->Velocity().x, 1, 1e-4f);
    light->SetVelocity(Vec2(0));
    heavy->SetVelocity(Vec2(0));
    heavy->AddForce({8, 0});
    Step(2);
    // Two steps have run. A force that lasted through both would give twice this speed.
    EXPECT_NEAR(heavy->Velocity().x, 8 / 4.0f * Time::PhysicsStep, 1e-4f) << "for one step only";

    // The rail has normal gravity and a starting speed of 3 upwards, yet its frozen axis must not
    // move at all.
    const auto rail = Get<Rigidbody2D>("Rail");
    rail->SetVelocity({1, 3});
    Play(1);
    EXPECT_NEAR(rail->Position().x, 21, 0.05f);
    EXPECT_EQ(rail->Position().y, 0);

    // A kinematic body follows its velocity and ignores the force.
    const auto lift = Get<Rigidbody2D>("Lift");
    lift->SetVelocity({0, 2});
    lift->AddForce({100, 0});
    Play(1);
    EXPECT_NEAR(lift->Position().y, 2, 0.05f);
    EXPECT_EQ(lift->Position().x, 30);
}

TEST_F(Physics2DTest, AJointHoldsItsBodyAtTheOffsetUntilEitherBodyGoes) {
    Build(R"(
- {name: Anchor, at: [0, 0, 0], components: [Rigidbody2D: {bodyType: Static}]}
- name: Weight
  at: [0, -2, 0]
  components: [Rigidbody2D: {gravityScale: 0}, CircleCollider2D, RelativeJoint2D: {connectedBody: Anchor, maxForce: 50, maxTorque: 50}]
)");
    const auto weight = Get<Rigidbody2D>("Weight");
    const auto joint = Get<RelativeJoint2D>("Weight");
    // The joint measures its offset in this step, so it has to run before the weight is moved
    // away.
    Step();
    EXPECT_EQ(joint->LinearOffset(), Vec2(0, -2)) << "taken from where they stood";
    weight->SetPosition({3, 1});
    weight->SetRotation(90);
    Play(3);
    EXPECT_NEAR(weight->Position().x, 0, 0.05f);
    EXPECT_NEAR(weight->Position().y, -2, 0.05f);
    EXPECT_NEAR(weight->Rotation(), 0, 0.5f);

    joint->SetAngularOffset(30);
    Play(3);
    EXPECT_NEAR(weight->Rotation(), 30, 0.5f);

    FindObject("Anchor")->Destroy();
    Step();
    // The weight starts from x near 0. A joint still at work would pull it back there.
    weight->SetVelocity({1, 0});
    Play(1);
    EXPECT_NEAR(weight->Position().x, 1, 0.05f) << "free once its anchor is gone";
}

}  // namespace
}  // namespace engine
