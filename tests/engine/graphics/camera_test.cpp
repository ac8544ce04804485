/*
 * Checks how cameras map the world to the screen, how a rig moves between shots, how constraints
 * follow their sources, and what can be left out of drawing because it is hidden. The fixture is
 * itself the display, so a test changes the screen by assigning its size. The later tests also put
 * a recorder in place of the renderer and compare what the frame's views hold.
 */
#include "engine/device/display.h"
#include "engine/device/renderer.h"
#include "engine/graphics/cameras/camera_rig.h"
#include "engine/graphics/constraints/constraint.h"
#include "engine/graphics/draw_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Compares by distance across all three axes, so small errors on several axes add up towards the
// limit.
MATCHER_P(IsNear, expected, testing::PrintToString(std::array{expected.x, expected.y, expected.z})) {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.02f;
}

class CameraTest : public EngineTest, public Display {
protected:
    CameraTest() { setup.devices.display = this; }

    Vec2 Size() const override { return screen; }
    static Transform& Place(std::string_view name) { return FindObject(name)->GetTransform(); }

    // Read whenever the size is asked for, so a new value holds from the next query on.
    Vec2 screen = DesignedScreen;
};

TEST_F(CameraTest, ScreenPointsRaysAndWorldPointsAgree) {
    // Both kinds of lens must pass with the camera tilted, its lens shifted and its viewport cut,
    // so that no part of the mapping drops out as zero.
    for (const char* lens : {"fieldOfView: 40", "orthographicSize: 6"}) {
        const auto camera = Build(fmt::format(R"(
- name: Camera
  at: [1, 4, -6]
  rotate: [20, 10, 5]
  components: [Camera: {{{}, lensShift: [0.1, 0.2], viewport: [0, 0.3, 1, 1]}}])",
                                              lens))
                                ->GetComponent<Camera>();
        const Vec3 point{2, 1, 3};
        // Its z is the depth before the camera, without which the way back to a world point would
        // be open.
        const Vec3 seen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(seen);

        EXPECT_THAT(camera->ScreenToWorldPoint(seen), IsNear(point)) << lens;
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point)) << lens;
    }
}

TEST_F(CameraTest, TheFramingKeepsInStepWithTheCanvasOnAnyScreen) {
    Build(R"(
- {name: Middle, components: [Camera: {fieldOfView: 90}]}
- {name: Bottom, components: [Camera: {fieldOfView: 90, anchor: 0}]}
)");
    const auto seenBy = [](const char* name) { return Get<Camera>(name)->WorldToScreenPoint({1, -3, 4.8f}); };

    // At 90 degrees and a depth of 4.8, half the height of 960 shows 4.8 m, or 100 pixels to the
    // metre. The point is then at 270 + 100 and 480 - 300.
    EXPECT_THAT(seenBy("Middle"), IsNear(Vec3(370, 180, 4.8f)));
    screen = {1080, 2520};
    // Twice the width makes 200 pixels to the metre, so the point is at 540 + 200 and 1260 - 600.
    // Anchored to the bottom, it keeps its distance from there instead: 180 doubled is 360.
    EXPECT_THAT(seenBy("Middle"), IsNear(Vec3(740, 660, 4.8f)));
    EXPECT_THAT(seenBy("Bottom"), IsNear(Vec3(740, 360, 4.8f)));
    screen = {720, 960};
    // On a screen that is just wider, the height sets the scale, which stays at 100 pixels to the
    // metre.
    EXPECT_THAT(seenBy("Bottom"), IsNear(Vec3(460, 180, 4.8f)));
}

TEST_F(CameraTest, TheRigGlidesToTheLeadingShotAndSoloBeatsPriority) {
    Build(R"(
- {name: Camera, tag: MainCamera, components: [Camera, CameraRig: {blendTime: 1, blendEase: Linear}]}
- {name: High, at: [10, 0, 0], components: [VirtualCamera: {priority: 20, fieldOfView: 40}]}
- {name: Low, components: [VirtualCamera: {priority: 10, fieldOfView: 60}]}
)");
    Step();
    // The first shot is taken at once, with no glide from where the camera stood.
    EXPECT_THAT(Place("Camera").Position(), IsNear(Vec3(10, 0, 0)));

    CameraRig::SetSolo(Get<VirtualCamera>("Low"));
    // Thirty steps are half of the blend time, and the ease is linear, so position and field of
    // view are both halfway.
    Step(30);
    EXPECT_THAT(Place("Camera").Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 50, 0.1);

    // With the solo shot gone, the lead goes back to the one with priority. The steps run a little
    // past the whole blend.
    FindObject("Low")->Destroy();
    Step(62);
    EXPECT_THAT(Place("Camera").Position(), IsNear(Vec3(10, 0, 0)));
}

TEST_F(CameraTest, ADampedShotJumpsWithAWarpOfItsTargetOrAboveItAndShakesOnlyWhileAsked) {
    Build(R"(
- {name: Camera, components: [Camera, CameraRig]}
- {name: World, children: [{name: Runner}]}
- {name: Shot, components: [VirtualCamera: {follow: Runner, lookAt: Runner, followOffset: [0, 0, -5], damping: 1, lookDamping: 1}]}
)");
    // A frame in which the runner runs a quarter of a metre, and is warped too.
    const auto run = [&](std::string_view warped, Vec3 warp) {
        Place("Runner").Translate({0, 0, 0.25f});
        if (!warped.empty()) Place(warped).Warp(warp);
        Step();
        return Place("Camera").Position() - Place("Runner").Position();
    };
    for (int frame = 0; frame < 200; ++frame) run("", Vec3(0));
    const Vec3 trailing = run("", Vec3(0));
    // The offset asks for 5 m behind. Damping leaves the camera more than 2 m further back at a
    // steady run.
    EXPECT_LT(trailing.z, -7);
    EXPECT_THAT(Place("Camera").Forward(), IsNear(axis::Forward));
    // A warp carries the camera along in the same frame, so the distance is as if nothing had
    // happened. That holds for a warp of the parent too.
    EXPECT_THAT(run("Runner", {0, 0, -15}), IsNear(trailing));
    EXPECT_THAT(run("World", {3, 1, -200}), IsNear(trailing));
    EXPECT_THAT(Place("Camera").Forward(), IsNear(axis::Forward));
    // Leaving a warped parent is no warp of its own.
    Place("Runner").SetParent(nullptr);
    EXPECT_THAT(run("", Vec3(0)), IsNear(trailing));
    // However far it goes in a frame, a move is trailed.
    Place("Runner").Translate({0, 0, -15});
    // The runner jumped back past the camera, which is now in front of it, as an ordinary move is
    // followed gradually.
    EXPECT_GT(run("", Vec3(0)).z, 0);
    // Lets the camera settle again, so that the comparison below sees the shake alone.
    for (int frame = 0; frame < 200; ++frame) run("", Vec3(0));

    Get<VirtualCamera>("Shot")->SetAmplitudeGain(5);
    EXPECT_THAT(run("", Vec3(0)), testing::Not(IsNear(trailing)));
    Get<VirtualCamera>("Shot")->SetAmplitudeGain(0);
    EXPECT_THAT(run("", Vec3(0)), IsNear(trailing));
}

TEST_F(CameraTest, ConstraintsFollowTheirLivingSources) {
    Build(R"(
- {name: A, at: [4, 0, 0], rotate: [0, 90, 0]}
- {name: B, at: [0, 8, 0]}
- {name: Between, components: [PositionConstraint: [{transform: A, weight: 3}, B]]}
- {name: Turned, components: [RotationConstraint: A]}
- {name: Label, components: [LookAtConstraint: {sources: A, offset: [0, 180, 0]}]}
)");
    Step();
    // The weights are 3 and 1, so this is three quarters of A and a quarter of B: (3, 2, 0).
    EXPECT_THAT(Place("Between").Position(), IsNear(Vec3(3, 2, 0)));
    EXPECT_THAT(Place("Turned").Forward(), IsNear(axis::Right));
    // Turned by 180 degrees from looking at A, so its back is to it.
    EXPECT_THAT(Place("Label").Forward(), IsNear(-axis::Right));

    FindObject("A")->Destroy();
    Step(2);
    // A source that is destroyed drops out of the average, which leaves B with all the weight.
    EXPECT_THAT(Place("Between").Position(), IsNear(Vec3(0, 8, 0)));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Keeps the part of each view that the last frame drew, and how many meshes each was given.
class DrawnRecorder final : public Renderer {
public:
    void Draw(const DrawList& frame) override {
        // Emptied first, so the lists hold the last frame alone, with one entry to a view in the
        // same order.
        drawn.clear();
        meshes.clear();
        for (const View& view : frame.views) {
            drawn.push_back(view.drawn);
            meshes.push_back(view.meshes.size());
        }
    }
    void Capture(const View&, Bitmap&) override {}

    std::vector<Rect> drawn;
    std::vector<std::size_t> meshes;
};

class HiddenRowsTest : public CameraTest {
protected:
    HiddenRowsTest() { setup.devices.renderer = &recorder; }

    DrawnRecorder recorder;
};

TEST_F(HiddenRowsTest, WhatLaterViewsAndTheCanvasHideFromSideToSideIsNotDrawn) {
    struct Case {
        const char* cover;
        float bottom;  ///< The rows of the world's view that are drawn, from the bottom of the screen.
        float top;
    };
    constexpr auto OnCanvas = "- {{name: Canvas, components: [Canvas], children: [{}]}}";
    // The tray of a board, drawn by a later camera at 100 pixels to the metre from the screen's bottom.
    constexpr auto Board = R"(
- name: Board
  at: [0, 4.8, -10]
  components: [Camera: {depth: 1, background: None, orthographicSize: 4.8, anchor: 0, cullingMask: Board}]
  children: [{name: Tray, layer: Board, at: [0, -3.3, 10], sprite: {size: [6, 4], radius: 0.3, color: white}}])";
    // An opaque cover that spans the screen hides its rows, less one row at the edge: 100 pixels
    // leave 99. The low bar reaches up to 100, but its rounded corners take 20, which gives 79.
    // The tray's top is at 3.5 m, less 0.3 for its corners, so 320 becomes 319. Anything
    // see-through or narrower than the screen hides nothing.
    const std::vector<Case> cases{
        {"{name: Bar, rect: {anchor: bottom-edge, size: [0, 100]}, image: {color: ink}}", 99, 960},
        // Its corners show what is behind.
        {"{name: Pill, rect: {anchor: bottom-edge, size: [0, 100]}, image: {color: ink, radius: 20}}", 0,
         960},
        {"{name: Low, rect: {anchor: bottom-edge, at: [0, -30], size: [0, 130]}, image: {color: ink, radius: "
         "20}}",
         79, 960},
        {"{name: Top, rect: {anchor: top-edge, size: [0, 60]}, image: {color: ink}}", 0, 901},
        {"{name: Faint, rect: {anchor: bottom-edge, size: [0, 100]}, image: {color: ink/0.9}}", 0, 960},
        {"{name: Narrow, rect: {anchor: bottom, at: [0, 50], size: [500, 100]}, image: {color: ink}}", 0,
         960},
        {Board, 319, 960},
        // Cut off by its camera's viewport, which is the lower quarter of the screen.
        {R"(
- name: Lower
  components: [Camera: {depth: 1, background: None, viewport: [0, 0, 1, 0.25], orthographicSize: 4.8, cullingMask: Board}]
  children: [{name: Slab, layer: Board, at: [0, 0, 10], sprite: {size: [60, 40], color: white}}])",
         239, 960},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cover);
        Restart();
        // Covers that begin with a brace are children for a canvas. The others are whole objects
        // of the scene and begin with a line break.
        const bool onCanvas = test.cover[0] == '{';
        Build("- {name: World, components: [Camera: {cullingMask: Default}]}\n" +
              (onCanvas ? fmt::format(OnCanvas, test.cover) : std::string(test.cover)));
        runtime->Frame(FrameTime);
        ASSERT_FALSE(recorder.drawn.empty());
        // The world's camera has the lowest depth, so its view comes first.
        EXPECT_NEAR(recorder.drawn.front().min.y, test.bottom, 1);
        EXPECT_NEAR(recorder.drawn.front().max.y, test.top, 1);
    }
}

TEST_F(HiddenRowsTest, WhatLiesWhollyBeyondTheFogsEndAgainstTheSkyIsNotDrawn) {
    struct Case {
        const char* camera;
        const char* tower;
        std::size_t meshes;
    };
    constexpr auto Sky = "Camera, Environment: {fogStart: 10, fogEnd: 50}";
    // The fog ends at 50. A box of 10 at 80 begins at 75 and is lost, while at 54 it begins at 49
    // and is not. Turned by 45 degrees, a length of 20 reaches about 7 m nearer, to some 73, but a
    // length of 100 reaches about 35 m nearer, to some 44, which is inside the fog.
    const std::vector<Case> cases{
        {Sky, "at: [0, 0, 80], model: {box: 10}", 0},
        {Sky, "at: [0, 0, 80], rotate: [0, 45, 0], scale: [1, 1, 20], model: {box: 1}", 0},
        // Reaches into the fog, or is not lost in it.
        {Sky, "at: [0, 0, 54], model: {box: 10}", 1},
        {Sky, "at: [0, 0, 80], rotate: [0, 45, 0], scale: [1, 1, 100], model: {box: 1}", 1},
        {Sky, "at: [0, 0, 80], model: {model: {box: 10}, material: {fog: false}}", 1},
        {"Camera, Environment: {fog: false, fogStart: 10, fogEnd: 50}", "at: [0, 0, 80], model: {box: 10}",
         1},
        // The fog does not meet a background of one colour, nor does a flat camera's grow with depth.
        {"Camera: {background: Color}, Environment: {fogStart: 10, fogEnd: 50}",
         "at: [0, 0, 80], model: {box: 10}", 1},
        {"Camera: {orthographicSize: 4.8}, Environment: {fogStart: 10, fogEnd: 50}",
         "at: [0, 0, 80], model: {box: 10}", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} / {}", test.camera, test.tower));
        Restart();
        Build(fmt::format("- {{name: Camera, components: [{}]}}\n- {{name: Tower, {}}}", test.camera,
                          test.tower));
        runtime->Frame(FrameTime);
        // One camera makes one view, so the number of meshes can be read from the front.
        ASSERT_EQ(recorder.meshes.size(), 1u);
        EXPECT_EQ(recorder.meshes.front(), test.meshes);
    }
}

}  // namespace
}  // namespace engine
