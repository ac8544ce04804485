// What the real renderer makes of real scenes.
#include <fstream>

#include "app/application.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "platform/art/system_art.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{255, 255, 255};

/// Sees 100 pixels to the metre, with the origin in the middle of the screen.
const std::string FlatCamera = R"(
- name: Camera
  at: [0, 0, -10]
  components: [Camera: {orthographicSize: 4.8, background: Color, backgroundColor: black, cullingMask: Default}]
)";

// Puts the real renderer and art in place of the test devices, so that tests can compare colours
// in finished pictures.
class PictureTest : public EngineTest {
protected:
    // The devices have to be in the setup before the base class starts up with it.
    void SetUp() override {
        setup.devices.renderer = &renderer;
        setup.devices.art = &art;
        EngineTest::SetUp();
    }
    // The renderer and the art belong to this class and are destroyed before the base class's
    // members, so the runtime has to quit while they still exist.
    void TearDown() override { runtime->Quit(); }

    void Shoot() {
        runtime->Frame(FrameTime);
        picture = renderer.Picture();
    }

    /// Counted from the top left.
    Rgb Pixel(int x, int y) const {
        // Four bytes to a pixel, row after row; the alpha is dropped. A point beyond the last row
        // makes at() throw.
        const std::uint8_t* pixel = &picture.pixels.at(std::size_t{4} * (y * picture.width + x));
        return {pixel[0], pixel[1], pixel[2]};
    }
    // Turns metres under FlatCamera into pixels of a 540 by 960 picture. An orthographicSize of
    // 4.8 is half the height, or 480 pixels, and y is turned over because rows count downwards:
    // At(2, 2) reads Pixel(470, 280).
    Rgb At(float x, float y) const { return Pixel(270 + RoundToInt(x * 100), 480 - RoundToInt(y * 100)); }

    platform::OffscreenRenderer renderer{app::AssetsFolder()};
    platform::SystemArt art;
    Bitmap picture;
};

TEST_F(PictureTest, MeshesHideEachOtherByDepthAndTakeTheirColors) {
    Build(FlatCamera + R"(
- {name: Near, at: [0, 0, -2], model: {box: 0.5, color: FF0000, glow: 1}}
- {name: Far, model: {box: 1, color: 0000FF, glow: 1}}
- {name: Tinted, at: [2, 2, 0], model: {model: {box: 1, tint: 2, glow: 1}, tints: [black, "#00FF00"]}}
- {name: Glass, at: [-2, 2, 0], model: {model: {box: 1, glow: 1}, color: white/0.4}}
- {name: Elsewhere, layer: Board, at: [0, 2, 0], model: {box: 1}}
- name: Mirrored
  at: [-2, -2, 0]
  scale: [-1, 1, 1]
  model: [{box: 1, color: FF0000, glow: 1}, {box: 0.5, color: 0000FF, glow: 1}]
- name: LargeAndMirrored
  at: [2, -2, 0]
  scale: [-1, 1, 1]
  model: [{sphere: 0.5, sides: 100, color: FF0000, glow: 1}, {box: 0.3, color: 0000FF, glow: 1}]
)");
    Shoot();

    // Near reaches 0.25 to each side and Far 0.5, so the middle shows the nearer box and 0.4 the
    // one behind it.
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(0.4f, 0), Blue);
    // Tints count from 1, so tint 2 takes the second entry.
    EXPECT_EQ(At(2, 2), Green);
    // White at an alpha of 0.4 over black gives 0.4 * 255 = 102.
    EXPECT_EQ(At(-2, 2), (Rgb{102, 102, 102}));
    // The box on the Board layer is outside the camera's cullingMask.
    EXPECT_EQ(At(0, 2), Black);
    // A negative scale reverses the winding of the triangles. If the renderer did not allow for
    // that, the front faces would be culled and the outer shape would no longer hide the blue box
    // inside. The sphere repeats this with far more vertices.
    EXPECT_EQ(At(-2, -2), Red);
    EXPECT_EQ(At(2, -2), Red);
}

TEST_F(PictureTest, ALaterCameraCoversOnlyItsViewportAndTheCanvasCoversBoth) {
    Build(R"(
- name: Lower
  components: [Camera: {depth: 1, viewport: [0, 0, 1, 0.25], background: Color, backgroundColor: "#00FF00"}]
- name: Whole
  components: [Camera: {background: Color, backgroundColor: "#0000FF"}]
- name: Canvas
  components: [Canvas]
  children:
    - {name: Badge, rect: {anchor: bottom, at: [0, 100], size: 50}, image: {color: "#FF0000"}}
)");
    Shoot();

    // Depth decides the order, not the place in the scene: Lower comes first in the text but is
    // drawn over Whole. Its quarter of the height starts at row 720, so rows 715 and 725 lie on
    // either side of the edge.
    EXPECT_EQ(Pixel(10, 715), Blue);
    EXPECT_EQ(Pixel(10, 725), Green);
    EXPECT_EQ(Pixel(270, 850), Red);
}

TEST_F(PictureTest, LabelsInTheWorldLieUnderTheCanvasAndOfTwoThatMeetOnlyTheNearerIsDrawn) {
    // Labels give way on the main camera's screen.
    Build(R"(
- name: Camera
  tag: MainCamera
  at: [0, 0, -10]
  components: [Camera: {orthographicSize: 4.8, background: Color, backgroundColor: black}]
- {name: Far, at: [0.5, 0, 5], sprite: {size: 1, color: "#FF0000", billboard: true}, components: [WorldLabel]}
- {name: Near, sprite: {size: 1, color: "#00FF00", billboard: true}, components: [WorldLabel]}
- {name: Under, at: [0, -3.8, 0], sprite: {size: 1, color: "#00FF00", billboard: true}, components: [WorldLabel]}
- name: Canvas
  components: [Canvas]
  children:
    - {name: Bar, rect: {anchor: bottom, at: [0, 100], size: 50}, image: {color: "#0000FF"}}
)");
    Shoot();
    // Near spans -0.5 to 0.5 and Far 0 to 1, so they overlap. The whole of Far is then left out,
    // even at 0.8 where Near does not reach.
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_EQ(At(0.8f, 0), Black);
    // The bar is 50 pixels wide and the label beneath it 100, so the label still shows at 0.4.
    EXPECT_EQ(At(0, -3.8f), Blue);
    EXPECT_EQ(At(0.4f, -3.8f), Green);

    // Far returns in the next picture once nothing nearer is in its way.
    FindObject("Near")->SetActive(false);
    Shoot();
    EXPECT_EQ(At(0.8f, 0), Red);
}

TEST_F(PictureTest, AHighlightOutlinesOnlyItsTarget) {
    Build(FlatCamera + R"(
- name: Item
  components: [Highlight: {outlineColor: "#00FF00", outlineWidth: 4, glowWidth: 0, targetName: Leg}]
  children:
    - {name: Leg, children: [{name: Foot, model: {sphere: 1, sides: 24, glow: 1}}]}
    - {name: Badge, at: [0, 3, 0], model: {sphere: 1, sides: 24, glow: 1}}
)");
    Shoot();
    // The spheres have a radius of 1, so only an outline can colour a point at 1.06.
    EXPECT_EQ(At(1.06f, 0), Black);

    Get<Highlight>("Item")->SetHighlighted(true);
    Shoot();
    EXPECT_EQ(At(0, 0), White);
    // The target is Leg, but the mesh is on Foot below it, so the outline takes in the target's
    // children. Badge is under Item yet outside Leg and gets none.
    EXPECT_EQ(At(1.06f, 0), Green);
    EXPECT_EQ(At(1.06f, 3), Black);
}

TEST_F(PictureTest, ARenderersOwnMaterialScrollsWithoutMovingTheSharedOne) {
    AddFile("art/Belt.yaml", "Material: {texture: particle_dot, color: '#00FF00', lit: false}");
    Build(FlatCamera + R"(
- {name: Own, rotate: [-90, 0, 0], model: {model: {plane: 1}, material: Belt}}
- {name: Shared, at: [0, 2, 0], rotate: [-90, 0, 0], model: {model: {plane: 1}, material: Belt}}
)");
    // Multiplied by the material's green, the red row turns black and the white row stays green.
    const Bitmap redAboveWhite{1, 2, {255, 0, 0, 255, 255, 255, 255, 255}};
    // The shared material gets its texture before Own gets a material of its own, so both start
    // from the same picture.
    Resources::Load<Material>("Belt")->SetMainTexture(Sprite::FromPixels(redAboveWhite));
    Get<MeshRenderer>("Own")->OwnMaterial().SetTextureOffset("_BaseMap", {0, 0.5f});
    Shoot();

    // The points a quarter above and below a plane's middle fall on the centres of the two texture
    // rows, where filtering mixes in least of the other. Shared is dark above and green below;
    // Own, scrolled by half the texture, is green above.
    EXPECT_LT(At(0, 2.25f)[1], 10);
    EXPECT_GT(At(0, 1.75f)[1], 245);
    EXPECT_GT(At(0, 0.25f)[1], 245);
}

TEST_F(PictureTest, FogSwallowsWhatIsFarUntilItIsTurnedOff) {
    Build(R"(
- name: Camera
  components: [Camera, Environment: {skyTop: "#0000FF", skyHorizon: white, fogStart: 10, fogEnd: 50}]
- {name: Tower, at: [0, 0, 80], model: {box: 10, color: FF0000, glow: 1}}
)");
    Shoot();
    // The tower's front is 75 away, past the fogEnd of 50, so it takes the colour of the horizon
    // and cannot be told from it. The top of the sky stays clear.
    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(Pixel(270, 0), Blue);

    Environment::Current()->SetFog(false);
    Shoot();
    EXPECT_EQ(At(0, 0), Red);
}

TEST_F(PictureTest, ACaptureIsTheRightWayUp) {
    Build(FlatCamera + "- {name: Top, at: [0, 3, 0], model: {box: 3, color: FF0000, glow: 1}}");
    // A capture of 32 rows covers the same 9.6 metres of height, so the box from 1.5 to 4.5 fills
    // about rows 1 to 11. An upside-down picture would have it around row 26.
    picture = Get<Camera>("Camera")->Capture(32, 32);

    EXPECT_EQ(Pixel(16, 6), Red);
    EXPECT_EQ(Pixel(16, 26), Black);
}

TEST_F(PictureTest, ACrowdTakesNoMoreDrawCallsAndDestroyedThingsVanish) {
    Build(FlatCamera + "- {name: First, model: {box: 0.1}}");
    Shoot();
    // One box sets the number of calls that the crowd has to stay within.
    const int calls = renderer.DrawCalls();

    const auto crowd = Build(R"(
- name: Crowd
  children: [{name: Limb, repeat: {count: 200, step: [0, 0.02, 0]}, model: {capsule: 0.2, glow: 1}}]
)");
    Shoot();
    // The 200 limbs rise by 0.02 each to almost 4, so the column passes through a height of 3.
    EXPECT_EQ(At(0, 3), White);
    EXPECT_EQ(renderer.DrawCalls(), calls);

    crowd->Destroy();
    Shoot();
    EXPECT_EQ(At(0, 3), Black);
}

TEST_F(PictureTest, TheShowroomIsSavedAsAPngOrTheFailureIsReported) {
    Scenes::LoadNow("Showroom");
    Step(30);
    Shoot();

    const auto file = setup.dataFolder / "shot.png";
    renderer.SavePng(file);
    std::string signature(4, ' ');
    std::ifstream(file).read(signature.data(), 4);
    // A PNG starts with the byte 0x89 and the letters PNG. The hex escape ends at the P, which is
    // no hex digit.
    EXPECT_EQ(signature, "\x89PNG");
    EXPECT_THROW(renderer.SavePng(setup.dataFolder / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
