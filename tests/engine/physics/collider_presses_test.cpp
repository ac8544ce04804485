/*
 * Taps on a screen with two cameras and a canvas and checks which object hears of it. The
 * Pressable components write presses and releases into one shared text, in the order they arrive.
 * Heard runs a few frames, then returns the text and empties it for the next check.
 */
#include "engine/physics/collider_presses.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/fake_input.h"

namespace engine {
namespace {

RunLocal<std::string> heard;

class Pressable final : public Component, public PressListener {
    void OnPress() override { *heard += "+" + GetObject().Name(); }
    void OnRelease() override { *heard += "-" + GetObject().Name(); }
};

class ColliderPressesTest : public EngineTest {
protected:
    // The input has to be in the setup before the runtime starts.
    ColliderPressesTest() { setup.devices.input = &input; }
    // The fake input is destroyed before the base class's members, so the runtime has to go first.
    ~ColliderPressesTest() override { runtime.reset(); }

    void OnStarted() override {
        // The type has to be known before the scene that names it is built.
        runtime->Types().Add<Pressable>();
        Build(R"(
- {name: World, components: [Camera: {cullingMask: Default}]}
- {name: Tray, components: [Camera: {cullingMask: Board, viewport: [0, 0, 1, 0.5], depth: 1}]}
- {name: Glass, at: [0, 0, 2], components: [BoxCollider: {size: [50, 50, 1]}]}
- {name: Hill, at: [0, 0, 20], components: [BoxCollider: {size: [90, 90, 1]}, Pressable]}
- {name: Bag, at: [0, 0, 5], components: [SphereCollider, Pressable]}
- {name: Leg, at: [0, 0, 30], layer: Board, components: [BoxCollider: {size: 5}, Pressable]}
- name: Canvas
  components: [Canvas]
  children: [{name: Panel, rect: {anchor: top, size: [540, 100]}, image: {}}]
)");
        Step();
    }

    std::string Heard() {
        Step(3);
        return std::exchange(*heard, "");
    }

    FakeInput input;
};

TEST_F(ColliderPressesTest, APressGoesToTheNearestListenerThroughTheTopmostCameraUnlessTheCanvasTakesIt) {
    const std::pair<Vec2, const char*> cases[] = {
        {{270, 490}, "+Bag-Bag"}, {{270, 240}, "+Leg-Leg"}, {{20, 240}, "+Hill-Hill"}, {{270, 920}, ""}};
    for (const auto& [point, expected] : cases) {
        input.Tap(point);
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(ColliderPressesTest, TheReleaseComesFromThePressingFingerWhereverItIs) {
    input.Down({270, 240});
    EXPECT_EQ(Heard(), "+Leg");
    // Neither the disabled collider, nor a second finger tapping on Bag, nor the move onto the
    // panel ends the press. Leg is still owed its release.
    Get<Collider>("Leg")->SetEnabled(false);
    input.Down({270, 490}, 1);
    input.Up({270, 490}, 1);
    input.Move({270, 920});
    EXPECT_EQ(Heard(), "");

    input.Send({InputEvent::Kind::CancelPointers});
    EXPECT_EQ(Heard(), "-Leg");
}

}  // namespace
}  // namespace engine
