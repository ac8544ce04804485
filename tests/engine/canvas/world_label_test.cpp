/*
 * Places labels before a flat camera and checks which of them are drawn where they overlap on the
 * screen. Labels are built from text, a frame is stepped so that the choice is made, and then the
 * label and its graphic are asked for the result. The choice also depends on what was drawn
 * before, so the order of moves within a test matters.
 */
#include "engine/canvas/graphics/world_label.h"

#include "engine/canvas/widgets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Sees 100 pixels to the metre, with the origin in the middle of the screen, from 10 m in front of it.
constexpr std::string_view FlatCamera = R"(
- name: Camera
  tag: MainCamera
  at: [0, 0, -10]
  components: [Camera: {orthographicSize: 4.8}]
)";

// A label that gives no rank has 0, and the higher rank wins over nearness.
struct Placed {
    std::string_view name;
    Vec3 at;
    int rank = 0;
};

class WorldLabelTest : public EngineTest {
protected:
    /// Labels a metre square, in this order.
    void BuildLabels(std::span<const Placed> labels) {
        std::string scene(FlatCamera);
        for (const Placed& label : labels) {
            scene += fmt::format(
                "- {{name: {}, at: [{}, {}, {}], sprite: {{size: 1, billboard: true}}, "
                "components: [WorldLabel: {{rank: {}}}]}}\n",
                label.name, label.at.x, label.at.y, label.at.z, label.rank);
        }
        Build(scene);
        Step();
    }

    /// The names of those that are drawn.
    static std::string Shown(std::span<const Placed> labels) {
        std::string names;
        for (const Placed& label : labels) {
            const Ref<WorldLabel> placed = Get<WorldLabel>(label.name);
            // The label's decision and what its graphic does about it must agree.
            EXPECT_EQ(placed->GivesWay(), Get<Graphic>(label.name)->LeftOut());
            if (!placed->GivesWay()) names += fmt::format("{}{}", names.empty() ? "" : " ", label.name);
        }
        return names;
    }

    // Takes the camera away too, so the next scene has to bring its own. Callers step a frame
    // afterwards, before they build again.
    static void Clear() {
        for (const auto& top : Scenes::TopObjects()) top->Destroy();
    }
};

TEST_F(WorldLabelTest, WhereLabelsMeetTheHigherRankedOrTheNearerIsDrawn) {
    struct Case {
        std::string_view what;
        std::vector<Placed> labels;
        std::string_view shown;
    };
    // A label is 100 pixels wide, so centres 1.5 m apart leave a gap of 50. In the chain,
    // neighbours are 80 pixels apart and overlap by 20, while the first and third are 160 apart.
    // Second gives way to First, and Third is then free to show. Names are expected in the order
    // of the list, not by depth.
    const std::vector<Case> cases{
        {"apart", {{"A", {0, 0, 0}}, {"B", {1.5f, 0, 0}}}, "A B"},
        {"meeting", {{"Far", {0, 0, 5}}, {"Near", {0.5f, 0.5f, 0}}}, "Near"},
        {"a rank over nearness, and over two",
         {{"Left", {-0.6f, 0, 0}}, {"Player", {0, 0, 8}, 1}, {"Right", {0.6f, 0.2f, 0}}},
         "Player"},
        {"in a chain, the third meets only a hidden one",
         {{"Third", {1.6f, 0, 2}}, {"Second", {0.8f, 0, 1}}, {"First", {0, 0, 0}}},
         "Third First"},
        {"at one depth, the first built", {{"Built", {0.5f, 0, 0}}, {"BuiltAfter", {0, 0, 0}}}, "Built"},
    };
    for (const Case& test : cases) {
        BuildLabels(test.labels);
        EXPECT_EQ(Shown(test.labels), test.shown) << test.what;
        Clear();
        Step();
    }
}

TEST_F(WorldLabelTest, TwoAbreastDoNotSwapAtEachStepAndOneThatGaveWayComesBackWellClear) {
    const std::array<Placed, 2> labels{{{"A", {0, 0, 0}}, {"B", {0.5f, 0, 0.5f}}}};
    BuildLabels(labels);
    ASSERT_EQ(Shown(labels), "A");
    const auto move = [&](std::string_view name, Vec3 to) {
        FindObject(name)->GetTransform().SetPosition(to);
        Step();
        return Shown(labels);
    };
    // B is now half a metre nearer than A, which is not enough to take its place. At 1.5 m nearer
    // it is.
    EXPECT_EQ(move("B", {0.5f, 0, -0.5f}), "A");
    EXPECT_EQ(move("B", {0.5f, 0, -1.5f}), "B");
    // Clear by 5 pixels of its 100, and then by 20.
    EXPECT_EQ(move("A", {1.55f, 0, 0}), "B");
    EXPECT_EQ(move("A", {1.7f, 0, 0}), "A B");
}

TEST_F(WorldLabelTest, ALabelIsMeasuredAsPaintedFacingTheCameraAndShowsAgainOnceClear) {
    Build(std::string(FlatCamera) + R"(
- name: Turned
  rotate: [0, 90, 0]
  sprite: {size: 1, billboard: true}
  components: [WorldLabel]
- name: Named
  at: [0, 2, 5]
  sprite: {size: 0.1, color: clear, billboard: true}
  components: [WorldLabel]
  children: [{name: Text, rect: {size: [4, 0.5]}, text: {text: Al, fontSize: 0.4}}]
)");
    Step();
    // The turned square would be seen edge-on if its own rotation counted. Facing the camera it
    // spans 100 pixels about the middle of the screen, (270, 480).
    const Rect turned = *Get<WorldLabel>("Turned")->ScreenRect();
    EXPECT_NEAR(turned.min.x, 220, 0.5f);
    EXPECT_NEAR(turned.max.x, 320, 0.5f);
    EXPECT_NEAR(turned.min.y, 430, 0.5f);
    EXPECT_NEAR(turned.max.y, 530, 0.5f);
    // The text, not its rectangle, and not the sprite that paints nothing.
    const Rect named = *Get<WorldLabel>("Named")->ScreenRect();
    EXPECT_LT(named.Size().x, 100);
    EXPECT_NEAR(named.Center().x, 270, 1);

    const Ref<SceneObject> moving = FindObject("Named");
    // Here it overlaps the turned label and lies 5 m behind it, so it has to give way.
    moving->GetTransform().SetPosition({0.5f, 0, 5});
    Step();
    EXPECT_TRUE(Get<WorldLabel>("Named")->GivesWay());
    moving->SetActive(false);
    Step();
    // A label switched off must not leave its graphic hidden.
    EXPECT_FALSE(Get<Graphic>("Named")->LeftOut());
    // Moved while inactive, so that it is already 200 pixels clear when it comes back.
    moving->GetTransform().SetPosition({0, 2, 5});
    moving->SetActive(true);
    Step();
    EXPECT_FALSE(Get<WorldLabel>("Named")->GivesWay());
}

}  // namespace
}  // namespace engine
