/*
 * Feeds pointer and key events to a fake input and checks what the game reads from it frame by
 * frame. Events wait until the next Step, so a test sends them first, steps, and then looks at
 * Input, the actions or the dragged object.
 */
#include "engine/input/input.h"

#include "engine/canvas/canvas_test.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/input/drag_translate.h"
#include "engine/input/input_action.h"

namespace engine {
namespace {

using InputTest = CanvasTest;

TEST_F(InputTest, TapsThatArriveTogetherAreEachSeenToBeginAndEnd) {
    BuildCanvas("");
    input.Tap({1, 1});
    input.Tap({2, 2});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // Both taps are sent before the first frame, yet each press and each release gets a frame
        // to itself; otherwise a quick tap could pass unseen.
        seen += Input::PointerWentDown() ? 'v' : Input::PointerWentUp() ? '^' : '-';
    }
    EXPECT_EQ(seen, "v^v^-");
    EXPECT_EQ(Input::PointerPosition(), Vec2(2, 2));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    BuildCanvas("");
    input.Down({1, 1});
    input.Down({5, 5}, 1);
    input.Press(Key::Left);
    Step();
    ASSERT_EQ(Input::Touches().size(), 2);
    input.Send({InputEvent::Kind::CancelPointers});
    Step();
    // The cancelled touch is still listed for this one frame, so that code following it can learn
    // of its end. The key is let go as well.
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::AnyHeld());
}

class Doubling final : public InputProcessor {
public:
    Vec2 Process(Vec2 value) const override { return value * 2.0f; }
};

TEST_F(InputTest, ActionsReadKeysAndDragsButNotPressesOnControls) {
    // The type has to be known before the file that names it is loaded.
    runtime->Types().Add<Doubling>();
    AddFile("resources/Steering.yaml", R"(
        InputActions:
          - {name: Move, arrows: true, drag: 0.5, processors: [Doubling]}
          - {name: Jump, press: true, keys: [Space]})");
    display.size = {1080, 1920};
    BuildCanvas("{name: Pause, rect: {}, button: {}}");
    const Ref<InputActions> actions = Resources::Load<InputActions>("Steering");
    InputAction& move = *actions->FindAction("Move");
    InputAction& jump = *actions->FindAction("Jump");

    // The middle of the display is where the button lies, so this press belongs to the button and
    // not to Jump.
    input.Down(display.size / 2.0f);
    Step();
    EXPECT_FALSE(jump.Started());
    input.Down({10, 10}, 1);
    Step();
    EXPECT_TRUE(jump.Started());
    input.Move({30, 10}, 1);
    Step();
    // At this display size 20 pixels count as 10; the drag factor halves that and Doubling doubles
    // it again.
    EXPECT_EQ(move.ReadValue(), Vec2(10, 0));

    input.Press(Key::A);
    input.Press(Key::Space);
    Step();
    // A counts as an arrow to the left, and a key gives a plain -1 that is not doubled.
    EXPECT_EQ(move.ReadValue(), Vec2(-1, 0));
    EXPECT_TRUE(jump.Started());
    jump.Disable();
    EXPECT_FALSE(jump.Started());
}

TEST_F(InputTest, DraggedGroundStaysUnderTheFingerAndCoastsToItsLimit) {
    const Ref<SceneObject> map = Build(R"(
        - {name: Map, components: [DragTranslate: {limits: [-4, 0]}]}
        - {name: Camera, tag: MainCamera, at: [0, 10, -10], rotate: [45, 0, 0], components: [Camera]})");
    Step();
    input.Down({270, 480});
    Step();
    input.Move({400, 400});
    Step();
    // The camera looks at the origin, which the finger takes hold of in the middle of the screen.
    // The map follows it in height only, so x stays 0 although the finger also moved sideways.
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(map->GetTransform().Position()).y, 400, 0.1f);
    EXPECT_EQ(map->GetTransform().Position().x, 0);

    input.Up({400, 400});
    // After the release the map coasts on until the limit of -4 stops it.
    Play(2);
    EXPECT_NEAR(map->GetTransform().Position().z, -4, 1e-4f);
    map->GetComponent<DragTranslate>()->ResetPosition();
    EXPECT_EQ(map->GetTransform().Position(), Vec3(0));
}

}  // namespace
}  // namespace engine
