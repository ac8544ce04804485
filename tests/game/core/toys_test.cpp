#include "engine/graphics/cameras/camera.h"
#include "engine/physics2d/physics2d.h"
#include "game/core/toys/collision2d_event_sender.h"
#include "game/core/toys/object_spawner.h"
#include "support/playing_test.h"

namespace game {
namespace {

class Toys2D : public PlayingTest {
protected:
    void OnStarted() override {
        PlayingTest::OnStarted();
        Load("Toys2D");
    }

    static std::vector<Ref<SceneObject>> BallsInPlay() {
        std::vector<Ref<SceneObject>> balls;
        for (const Ref<SceneObject> object : Scenes::TopObjects()) {
            if (object->Name() == "Ball(Clone)" && object->ActiveSelf()) balls.push_back(object);
        }
        return balls;
    }
    static Ref<Rigidbody2D> BodyOf(const Ref<SceneObject>& ball) {
        return ball->GetComponentInChildren<Rigidbody2D>();
    }

    /// Puts a ball into play at a place, still.
    static Ref<Rigidbody2D> Drop(Vec2 place) {
        const auto before = BallsInPlay();
        ObjectSpawner::Instance()->SpawnItem("Ball", true, {place, 0}, NoRotation, Vec2(0));
        for (const Ref<SceneObject> ball : BallsInPlay()) {
            if (std::ranges::find(before, ball) == before.end()) return BodyOf(ball);
        }
        return nullptr;
    }

    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }
};

TEST_F(Toys2D, TheSpawnerServesEachCopyOnceUntilItIsDeactivatedAgain) {
    const Ref<ObjectSpawner> spawner = ObjectSpawner::Instance();
    for (int i = 0; i < 13; ++i) spawner->SpawnItem("Ball", true, {1, 2, 0}, NoRotation, {3, 0});
    spawner->SpawnItem("Nothing", true, {1, 2, 0}, NoRotation, {3, 0});
    const auto balls = BallsInPlay();
    ASSERT_EQ(balls.size(), 12u) << "the queue holds as many as the designer said";
    EXPECT_EQ(BodyOf(balls[0])->Velocity(), Vec2(3, 0))
        << "the root has no body, so the bodies below take it";
    EXPECT_EQ(BodyOf(balls[0])->Position(), Vec2(1, 2));
    EXPECT_THAT(logged, testing::Contains("Spawning item Ball - Null body:True"));

    balls[4]->SetActive(false);
    spawner->SpawnItem("Ball", true, {-1, 0, 0}, NoRotation, Vec2(0));
    EXPECT_TRUE(balls[4]->ActiveSelf());
    EXPECT_EQ(balls[4]->GetTransform().Position(), Vec3(-1, 0, 0));
}

TEST_F(Toys2D, TheSlingThrowsAlongItsPullAndSpringsBack) {
    const Ref<SceneObject> sling = FindObject("Sling");
    const Vec3 start = sling->GetTransform().Position();
    input.Down(OnScreen(start));
    Step(2);
    input.Move(OnScreen(start + Vec3(2, 0, 0)));
    Step(2);
    EXPECT_NEAR(sling->GetTransform().Position().x, start.x + 2, 0.01f);
    input.Up(OnScreen(start + Vec3(2, 0, 0)));
    Step();

    const auto balls = BallsInPlay();
    ASSERT_EQ(balls.size(), 1u);
    const Ref<Rigidbody2D> ball = BodyOf(balls[0]);
    EXPECT_NEAR(ball->Velocity().x, 4 * -2.0f, 0.01f) << "a pull of (-2, 0) times the multiplier";
    EXPECT_LT(ball->Velocity().y, 0.5f);

    Step(3);
    EXPECT_LT(sling->GetTransform().Position().x, start.x + 2) << "it springs back towards the start";
    Play(3);
    EXPECT_NEAR(sling->GetTransform().Position().x, start.x, 0.05f);
}

TEST_F(Toys2D, ThePondSlowsABallThatKeepsItsDragOnceOut) {
    const Ref<Rigidbody2D> ball = Drop({-3.5f, 0});
    ASSERT_TRUE(ball);
    Play(0.5f);
    EXPECT_EQ(ball->GravityScale(), 1);
    EXPECT_TRUE(PlayUntil([&] { return ball->GravityScale() < 1; }, 2));
    EXPECT_EQ(ball->Drag(), 5);
    Play(0.5f);
    EXPECT_GT(ball->Velocity().y, -3) << "the drag slows it";

    ball->SetPosition({0, 0});
    ball->SetVelocity(Vec2(0));
    Play(0.2f);
    EXPECT_EQ(ball->GravityScale(), 1);
    EXPECT_EQ(ball->Drag(), 5);
    const float fallen = ball->Position().y;
    Play(0.5f);
    EXPECT_LT(ball->Position().y, fallen - 0.1f) << "it falls at full gravity";
}

TEST_F(Toys2D, TheFanLiftsTheDrainSendsHomeAndTheHopperSpillsOneBurstPerCoolDown) {
    const Ref<Rigidbody2D> lifted = Drop({4, -8});
    Play(0.5f);
    EXPECT_GT(lifted->Position().y, -8);

    const Ref<Rigidbody2D> drained = Drop({0, -8});
    const Ref<SceneObject> root = drained->GetObject().Parent();
    EXPECT_TRUE(PlayUntil([&] { return !root->ActiveSelf(); }, 3)) << "the drain takes the parent";

    const auto count = [] { return static_cast<int>(BallsInPlay().size()); };
    const int before = count();
    Drop({0, 11});
    Play(0.3f);
    Drop({0, 11});
    Play(0.3f);
    EXPECT_EQ(count(), before + 2 + 3) << "two balls through the hopper within the cool-down: one burst";
    Play(1);
    Drop({0, 11});
    Play(0.3f);
    EXPECT_EQ(count(), before + 3 + 6);
}

class Toys2DSwing : public PlayingTest {
protected:
    void OnStarted() override {
        PlayingTest::OnStarted();
        Load("Toys2DSwing");
    }
};

TEST_F(Toys2DSwing, ALampFollowsTheFingerFacingAwayFromTheOriginAndSwingsHome) {
    const auto lamp = Get<Rigidbody2D>("Lamp");
    const Vec2 home = lamp->Position();
    input.Down(Camera::Main()->WorldToScreenPoint({3, 3, 0}));
    Play(0.5f);
    EXPECT_NEAR(lamp->Position().x, 3, 0.01f);
    EXPECT_NEAR(lamp->Position().y, 3, 0.01f);
    EXPECT_NEAR(lamp->Rotation(), 135, 0.01f) << "from the way to the origin to up, turned back";
    EXPECT_EQ(lamp->Constraints(), RigidbodyConstraints2D::FreezeAll);

    input.Up(Camera::Main()->WorldToScreenPoint({3, 3, 0}));
    Step();
    EXPECT_EQ(lamp->Constraints(), RigidbodyConstraints2D::None);
    Play(4);
    EXPECT_NEAR(lamp->Position().x, home.x, 0.05f);
    EXPECT_NEAR(lamp->Position().y, home.y, 0.05f);
    EXPECT_NEAR(lamp->Rotation(), -135 * 0.017453292f, 0.05f)
        << "the joint holds the angle that it was given";
}

class Figure final : public Component, public ICollision2DEventReceiver {
public:
    void CollisionEnter2D(const Collision2D& collision, Transform& bone) override {
        heard.push_back(bone.GetObject().Name() + ">" + collision.collider->GetObject().Name());
    }

    std::vector<std::string> heard;
};

using Collision2DEvents = GameTest;

TEST_F(Collision2DEvents, APartTellsTheTopmostReceiverOfAllButItsSiblings) {
    runtime->Types().Add<Figure>();
    const auto crowd = Build(R"(
- name: Crowd
  components: [Figure]
  children:
    - name: Figure
      components: [Figure]
      children:
        - {name: Head, at: [0, 1, 0], components: [Rigidbody2D, CircleCollider2D: {radius: 0.4}, Collision2DEventSender]}
        - {name: Arm, components: [BoxCollider2D]}
    - {name: Hat, at: [0, -1.5, 0], components: [BoxCollider2D]}
- {name: Floor, at: [0, -4, 0], components: [BoxCollider2D: {size: [10, 1]}]}
)");
    const auto top = crowd->GetComponent<Figure>();
    const auto own = FindObject("Figure")->GetComponent<Figure>();
    const auto head = Get<Collision2DEventSender>("Head");
    Play(1);
    EXPECT_THAT(top->heard, testing::IsEmpty()) << "the arm is the head's sibling";

    FindObject("Arm")->SetActive(false);
    Play(1);
    EXPECT_THAT(top->heard, testing::ElementsAre("Head>Hat"));

    head->Register(Ref<ICollision2DEventReceiver>(own.Get()));
    head->Register(nullptr);
    FindObject("Hat")->SetActive(false);
    Play(1.5f);
    EXPECT_THAT(own->heard, testing::ElementsAre("Head>Floor"));
    EXPECT_THAT(top->heard, testing::SizeIs(1));
}

}  // namespace
}  // namespace game
