/*
 * Compares where rects end up on the fake screen with numbers worked out from anchors, insets and
 * spacing. Each test builds a canvas, then changes the screen, the parent or the content, and a
 * step or an explicit rebuild lays it out again where needed.
 */
#include "engine/canvas/canvas_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    BuildCanvas(R"(
        {name: Buy, rect: {anchor: bottom, at: [0, 120], size: [240, 60]}},
        {name: Bar, active: false, rect: {anchor: top-edge, size: [0, 80], inset: [10, 0, 30, 0]},
         children: [{name: Holder, children: [{name: Gear, rect: {anchor: right, at: [-30, 0], size: 40}}]}]})");
    EXPECT_THAT(Bounds("Buy"), ElementsAre(150, 90, 390, 150));
    EXPECT_THAT(Bounds("Bar"), ElementsAre(10, 880, 510, 960));

    display.size = {1080, 2400};
    Step();
    // The scale is the smaller of 1080 / 540 and 2400 / 960, which is 2, so Buy is centred at
    // (540, 240) and 480 wide.
    EXPECT_THAT(Bounds("Buy"), ElementsAre(300, 180, 780, 300));
    EXPECT_THAT(Bounds("Gear"), ElementsAre(920, 2280, 1000, 2360));

    display.size = {720, 960};
    Step();
    // Now the height holds the scale at 1 and the canvas becomes wider than 540. Gear follows
    // although Bar is inactive.
    EXPECT_THAT(Bounds("Gear"), ElementsAre(640, 900, 680, 940));
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsAgreeWhicheverIsSet) {
    BuildCanvas(
        "{name: Coin, rect: {anchor: top-left, at: [10, -10]}}, {name: Box, rect: {at: [100, 0], size: "
        "200}}");
    const Ref<RectTransform> coin = Get<RectTransform>("Coin");
    Transform& transform = coin->GetTransform();

    transform.SetPosition({50, 900, 0});
    EXPECT_EQ(coin->AnchoredPosition(), Vec2(50, -60));
    coin->SetAnchoredPosition({5, -5});
    EXPECT_EQ(transform.Position(), Vec3(5, 955, 0));

    // This way of changing the parent keeps the world position. With false, as below, the anchored
    // position stays instead: (5, -5) from the corner at (0, 960) is (5, 955) again.
    transform.SetParent(FindObject("Box")->GetTransform());
    EXPECT_EQ(transform.Position(), Vec3(5, 955, 0));
    coin->SetAnchoredPosition({5, -5});
    transform.SetParent(FindObject("Canvas")->GetTransform(), false);
    EXPECT_EQ(transform.Position(), Vec3(5, 955, 0));
}

TEST_F(LayoutTest, ACopyOfATemplateIsAnchoredInItsNewParent) {
    AddFile("resources/Sheet.yaml",
            "{active: false, rect: {anchor: fill, inset: 20}, children: [{name: X, rect: {anchor: top-right, "
            "size: 10}}]}");
    BuildCanvas("");
    const Ref<SceneObject> sheet =
        Instantiate(Resources::Load<SceneObject>("Sheet"), FindObject("Canvas")->GetTransform());
    // 540 - 40 by 960 - 40, right without a step and while the copy is still inactive.
    EXPECT_EQ(sheet->GetComponent<RectTransform>()->Size(), Vec2(500, 920));
    sheet->SetActive(true);
    EXPECT_THAT(Bounds("X"), ElementsAre(515, 935, 525, 945));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentAndCloseGaps) {
    BuildCanvas(R"(
        {name: Column, rect: {anchor: bottom-left, pivot: bottom-left, size: [200, 0]},
         components: [VerticalLayoutGroup: {spacing: 10, padding: 5, fit: Height, stretch: true}],
         children: [
           {name: Title, rect: {size: [0, 30]}},
           {name: Grid, rect: {}, components: [GridLayoutGroup: {cellSize: 60, spacing: 5, fit: Height}],
            children: [{name: "Cell{i}", repeat: 4, rect: {}}]}]})");
    // Three cells of 60 with two gaps of 5 fill the inner width of 190, so four cells need two
    // rows, 125 high. The column is then 5 + 30 + 10 + 125 + 5 = 175.
    EXPECT_THAT(Bounds("Column"), ElementsAre(0, 0, 200, 175));
    EXPECT_THAT(Bounds("Title"), ElementsAre(5, 140, 195, 170));
    EXPECT_THAT(Bounds("Cell3"), ElementsAre(5, 5, 65, 65));

    FindObject("Cell0")->SetActive(false);
    Step();
    // Three cells fit in one row, which takes 65 off the height, and Cell3 moves to the third
    // place.
    EXPECT_THAT(Bounds("Column"), ElementsAre(0, 0, 200, 110));
    EXPECT_THAT(Bounds("Cell3"), ElementsAre(135, 5, 195, 65));

    Get<RectTransform>("Cell3")->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(Get<RectTransform>("Cell3")->AnchoredPosition(), Vec2(0))
        << "a settled group lets a child be animated";
}

TEST_F(LayoutTest, ARowMakesRoomForItsLabel) {
    BuildCanvas(R"(
        {name: Row, rect: {}, components: [HorizontalLayoutGroup: {fit: Both}], children: [
           {name: Icon, rect: {size: 30}},
           {name: Price, rect: {}, text: {text: "10", fontSize: 20}, components: [LayoutElement: {fitText: true}]}]})");
    // Icon and label take 30 + 20 = 50, centred on 270. With four digits the label needs 40, so
    // the row is 70 wide and starts at 235.
    EXPECT_THAT(Bounds("Row"), ElementsAre(245, 465, 295, 495));
    Get<RichText>("Price")->SetText("1000");
    // Lays the row out at once, without a step.
    RebuildLayout(*FindObject("Canvas"));
    EXPECT_THAT(Bounds("Icon"), ElementsAre(235, 465, 265, 495));
}

}  // namespace
}  // namespace engine
