/*
 * Builds small canvases and reads back the list of quads that the current CanvasSystem paints from
 * them. The fixture supplies the system's art, and the tests compare areas, batches, bitmap
 * versions and pixel positions taken from Paint(). Where a test builds more than one canvas, it
 * destroys the former and steps a frame first, since what is measured belongs to the whole canvas
 * system.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_test.h"
#include "platform/art/system_art.h"

namespace engine {
namespace {

class PaintingTest : public CanvasTest {
protected:
    PaintingTest() { setup.devices.art = &art; }

    // Four vertices in a row make a quad, and the cross product of its diagonals is twice its
    // area. A square of 100 has diagonals (100, 100) and (-100, 100), which give 20000, halved to
    // 10000. Quads that overlap are counted in full.
    static float PaintedArea() {
        const std::vector<QuadVertex>& vertices = CanvasSystem::Current().Paint().vertices;
        float twice = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            twice += glm::length(glm::cross(vertices[i + 2].position - vertices[i].position,
                                            vertices[i + 3].position - vertices[i + 1].position));
        }
        return twice / 2;
    }

    platform::SystemArt art;
};

TEST_F(PaintingTest, AFilledImageCoversItsShare) {
    for (const char* fill : {"Right", "Left", "Up", "Down", "Radial"}) {
        BuildCanvas(fmt::format("{{name: Bar, rect: {{size: 100}}, image: {{fill: {}}}}}", fill));
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.625f, 1.0f}) {
            Get<Image>("Bar")->SetFillAmount(amount);
            // At 0.625 the bar of 100 by 100 must cover 6250 whichever way it fills, and at 0
            // nothing.
            EXPECT_NEAR(PaintedArea(), amount * 100 * 100, 1) << fill << ' ' << amount;
        }
        FindObject("Canvas")->Destroy();
        Step();
    }
}

TEST_F(PaintingTest, AWholePanelIsABatchOnEachSideOfItsMask) {
    Scenes::LoadNow("Showcase");
    Step();
    const QuadList& quads = CanvasSystem::Current().Paint();
    // Batches without a bitmap are left out of this count but not of the next. One clipped batch
    // in all means that what lies before and after the mask is not split further.
    EXPECT_EQ(std::ranges::count_if(quads.batches, [](const QuadBatch& batch) { return batch.bitmap; }), 3);
    EXPECT_EQ(std::ranges::count(quads.batches, true, &QuadBatch::clipped), 1);

    // Copied before the step, because the bitmap itself may be changed by later painting.
    const std::uint32_t version = quads.batches[0].bitmap->version;
    Step();
    EXPECT_EQ(CanvasSystem::Current().Paint().batches[0].bitmap->version, version)
        << "nothing is drawn twice";
}

TEST_F(PaintingTest, GlyphsLieOnWholePixelsAtEveryScreenSize) {
    BuildCanvas("{name: Label, rect: {at: [0.3, 0.4]}, text: Legwork}");
    for (const Vec2 size : {Vec2(540, 960), Vec2(405, 720), Vec2(1170, 2532)}) {
        display.size = size;
        const QuadList& quads = CanvasSystem::Current().Paint();
        // Seven letters with four vertices to a quad. The loop reads two vertices past its index,
        // so a wrong count has to stop the test here.
        ASSERT_EQ(quads.vertices.size(), 7 * 4);
        for (std::size_t i = 0; i < quads.vertices.size(); i += 4) {
            const QuadVertex& low = quads.vertices[i];
            const QuadVertex& high = quads.vertices[i + 2];
            EXPECT_LT(glm::distance(low.position, glm::round(low.position)), 0.01f);
            // The width on screen equals the width taken from the bitmap, so a glyph is copied
            // pixel for pixel and not stretched.
            EXPECT_NEAR(high.position.x - low.position.x,
                        (high.uv.x - low.uv.x) * quads.batches[0].bitmap->width, 0.01f);
        }
    }
}

TEST_F(PaintingTest, ASpriteAtALowerResolutionIsDrawnWithFewerPixelsOverTheSameArea) {
    AddFile("art/glow.svg", R"(<svg viewBox="0 0 64 64"><circle cx="32" cy="32" r="31" fill="#fff"/></svg>)");
    const auto paint = [&](float resolution) {
        BuildCanvas(fmt::format(
            "{{name: Glow, rect: {{size: 400}}, image: {{sprite: glow, resolution: {}}}}}", resolution));
        const QuadList& quads = CanvasSystem::Current().Paint();
        // The corners are copied, as the canvas is destroyed before they are returned.
        const QuadVertex low = quads.vertices.at(0);
        const QuadVertex high = quads.vertices.at(2);
        const Vec2 pixels = glm::abs(high.uv - low.uv) * Vec2(quads.batches.at(0).bitmap->width);
        FindObject("Canvas")->Destroy();
        Step();
        return std::pair(high.position - low.position, pixels);
    };
    const auto [area, pixels] = paint(1);
    const auto [smallArea, fewerPixels] = paint(0.25f);
    EXPECT_EQ(smallArea, area);
    // A quarter of the resolution leaves a quarter of the pixels along both axes, give or take one
    // for rounding.
    EXPECT_NEAR(fewerPixels.x, pixels.x / 4, 1);
    EXPECT_NEAR(fewerPixels.y, pixels.y / 4, 1);
}

TEST_F(PaintingTest, SpritesAreFoundByPathOrByAUniqueName) {
    const char* svg = R"(<svg stroke-width="9" viewBox="0 0 30 20"/>)";
    for (const char* path : {"art/a/twin.svg", "art/b/twin.svg", "art/a/only.svg"}) AddFile(path, svg);

    EXPECT_EQ(Sprite("only"), Sprite("a/only"));
    EXPECT_EQ(Sprite("only").Size(), Vec2(30, 20));
    EXPECT_TRUE(Sprite::Find("flags/es"));
    // Two files share the name "twin", "nly" is just the end of a name, and a path may not climb
    // with "..".
    for (const char* name : {"twin", "nly", "flags/qq", "flags/../es", "../art/a/only"})
        EXPECT_FALSE(Sprite::Find(name)) << name;
    EXPECT_THAT([&] { Build("- name: Icon\n  image: twin"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(".yaml:2")));
}

}  // namespace
}  // namespace engine
