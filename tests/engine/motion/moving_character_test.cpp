/*
 * Walks a character about a small world and checks where it ends up. Place builds a fresh floor,
 * one solid and the walker; Walk and JumpHeight then drive the walker through time and report what
 * came of it. A test has to call Place first, since it also fills in the walker.
 */
#include "engine/motion/moving_character.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class MovingCharacterTest : public EngineTest {
protected:
    /// A character at the origin of a floor that ends at z = 20, with one more solid.
    void Place(std::string_view solid = "at: [0, -50, 0], components: [BoxCollider]") {
        // The step lets the old world go before objects with the same names are built.
        if (_world) _world->Destroy();
        Step();
        // The solid's text goes into a YAML map in braces, and the other braces are doubled for
        // fmt. The default solid lies 50 below, out of the way.
        _world = Build(fmt::format(R"(
- name: World
  children:
    - {{name: Floor, components: [BoxCollider: {{center: [0, -1, 0], size: [40, 2, 40]}}]}}
    - {{name: Solid, {}}}
    - name: Walker
      components:
        - CharacterMovement: {{impartPlatformMovement: true}}
        - MovingCharacter: {{maxWalkSpeed: 5, maxAcceleration: 500}}
)",
                                   solid));
        walker = Get<MovingCharacter>("Walker");
        // Gives the walker time to settle on the floor.
        Play(0.1f);
    }

    Vec3 Walk(Vec3 direction, float seconds) {
        walker->SetMovementDirection(direction);
        Play(seconds);
        return walker->GetTransform().Position();
    }

    // Returns the highest point above a floor at 0. Heights are sampled only after the release, so
    // the key has to be let go before the peak.
    float JumpHeight(float heldFor) {
        walker->Jump();
        Play(heldFor);
        walker->StopJumping();
        float top = 0;
        EXPECT_TRUE(PlayUntil([&] {
            top = std::max(top, walker->GetTransform().Position().y);
            return walker->IsGrounded();
        }));
        return top;
    }

    Ref<MovingCharacter> walker;

private:
    Ref<SceneObject> _world;
};

TEST_F(MovingCharacterTest, TakesStepsAndSlopesWithinItsLimitsAndIsStoppedByOthers) {
    struct Case {
        const char* solid;
        float y;
        float z;
    };
    // At a speed of 5, two free seconds end at z = 10. A step of 0.4 is climbed but one of 0.6
    // stops the walker at 1.5, its radius of 0.5 short of the face at 2. A slope of 30 degrees is
    // climbed without losing ground along z, one of 60 is a wall, and a trigger stops nothing.
    const Case cases[] = {
        {"at: [0, 0.2, 12], components: [BoxCollider: {size: [9, 0.4, 20]}]", 0.4f, 10},
        {"at: [0, 0.3, 12], components: [BoxCollider: {size: [9, 0.6, 20]}]", 0, 1.5f},
        {"at: [0, 0, 2], rotate: [-30, 0, 0], components: [BoxCollider: {center: [0, -1, 10], size: [9, 2, "
         "20]}]",
         4.7f, 10},
        {"at: [0, 0, 2], rotate: [-60, 0, 0], components: [BoxCollider: {center: [0, -1, 10], size: [9, 2, "
         "20]}]",
         0, 1.7f},
        {"at: [0, 1, 2], components: [BoxCollider: {isTrigger: true, size: [9, 2, 1]}]", 0, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.solid);
        Place(test.solid);
        const Vec3 end = Walk(axis::Forward, 2);
        EXPECT_NEAR(end.y, test.y, 0.15f);
        EXPECT_NEAR(end.z, test.z, 0.25f);
        EXPECT_TRUE(walker->IsGrounded());
    }
}

TEST_F(MovingCharacterTest, SlidesAlongAWallAndNeverGoesThroughHoweverFast) {
    Place("at: [0, 2, 2], components: [BoxCollider: {size: [400, 4, 0.02]}]");
    // A speed of 5 * 20 = 100 covers more than a metre and a half in a frame, far more than the
    // wall's thickness of 0.02.
    walker->sprintSpeedModifier = 20;
    walker->maxAcceleration = 100000;
    walker->Sprint();
    const Vec3 end = Walk({0.1f, 0, 0.9f}, 1);
    EXPECT_NEAR(end.z, 1.48f, 0.03f);
    // The part of the movement along the wall is kept: 0.1 * 100 for one second.
    EXPECT_NEAR(end.x, 10, 0.5f);
}

TEST_F(MovingCharacterTest, JumpsHigherWhileHeldAndOnlyAsOftenAsAllowed) {
    Place();
    const float tapped = JumpHeight(0.04f);
    EXPECT_NEAR(tapped, 1.4f, 0.2f);
    EXPECT_GT(JumpHeight(0.4f), tapped + 0.5f);

    for (const int allowed : {1, 2}) {
        // Lets the walker land, so that its jumps are counted afresh.
        Play(2);
        walker->jumpMaxCount = allowed;
        for (int i = 0; i < 3; ++i) {
            // Letting go first makes each attempt a new press. Three attempts in 0.3 s are over
            // before the walker could land.
            walker->StopJumping();
            walker->Jump();
            Play(0.1f);
        }
        EXPECT_EQ(walker->JumpCount(), allowed);
    }
}

TEST_F(MovingCharacterTest, FallsOffAnEdgeAndLandsBelow) {
    Place("at: [0, -4, 40], components: [BoxCollider: {size: [9, 2, 60]}]");
    // 4.4 s at 5 would reach 22, past the floor's end at 20. The solid's top, where the walker
    // lands, is at -4 + 1 = -3.
    Walk(axis::Forward, 4.4f);
    EXPECT_TRUE(walker->IsFalling());
    EXPECT_NEAR(Walk(axis::Forward, 1).y, -3, 0.05f);
    EXPECT_EQ(walker->GetMovementMode(), MovementMode::Walking);
}

TEST_F(MovingCharacterTest, GetsOutOfWhatItIsPutInAndRidesIt) {
    Place("at: [5, 0.5, 0], components: [BoxCollider: {size: [4, 1, 4]}]");
    // The solid's top is at 1, so the walker starts 0.2 deep in it and is lifted out.
    walker->Movement().Teleport({5, 0.8f, 0});
    EXPECT_NEAR(Walk(Vec3(0), 0.2f).y, 1, 0.05f);

    // The walker is given no direction, so the 3 along z come from the solid beneath it.
    FindObject("Solid")->GetTransform().Translate({0, 0, 3});
    EXPECT_NEAR(Walk(Vec3(0), 0.1f).z, 3, 0.01f);
}

TEST_F(MovingCharacterTest, IsPutAsideAlongTheWallsOnTheWayAndKeepsItsSpeed) {
    Place("at: [2, 1, 0], components: [BoxCollider: {size: [1, 2, 40]}]");
    walker->Movement().velocity = {0, 0, 3};
    walker->Movement().Displace({3, 0, -4});
    const Vec3 end = walker->GetTransform().Position();
    // The wall's face is at 1.5, which stops x at 1 with a radius of 0.5, while z gets its full
    // -4.
    EXPECT_NEAR(end.x, 1, 0.02f);
    EXPECT_NEAR(end.z, -4, 0.02f);
    EXPECT_EQ(walker->Movement().velocity, Vec3(0, 0, 3));
}

}  // namespace
}  // namespace engine
