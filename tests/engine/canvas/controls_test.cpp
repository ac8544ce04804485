/*
 * Drives buttons, toggles, sliders and scrolling lists, mostly with a fake finger. Each test
 * builds a small canvas, acts on it, steps the runtime so that the input is handled, and then
 * reads the control's state or the clicks that the fixture counted. The expected numbers follow
 * from the sizes in the canvas text and a screen of 540 x 960.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/scrolling/recycling_list.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr Vec2 Middle{270, 480};

class ControlsTest : public CanvasTest {
protected:
    void CountClicksOf(std::string_view path) {
        const Ref<Button> button = Get<Button>(path);
        button->onClick.AddListener({button.Get(), [this] { ++clicks; }});
    }

    void DragBy(Vec2 from, Vec2 step, int frames) {
        input.Down(from);
        Step();
        for (int i = 0; i < frames; ++i) {
            // The finger moves before each frame and lets go at its last point: five steps of 5
            // end 25 to the right.
            input.Move(from += step);
            Step();
        }
        input.Up(from);
        Step();
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonSinksAtOnceAndClicksOnlyOnACleanRelease) {
    BuildCanvas("{name: Go, rect: {size: 20}, components: [Button]}");
    CountClicksOf("Go");

    // The button reaches only 10 from its middle, so this press lands outside it and is still
    // taken.
    input.Down(Middle + 20.0f);
    Step();
    EXPECT_TRUE(Get<Button>("Go")->LooksPressed());
    EXPECT_TRUE(Input::Touches()[0].beganOnControl);
    EXPECT_EQ(CanvasSystem::Current().SelectedObject(), FindObject("Go"));
    input.Down(Middle, 1);
    input.Up(Middle, 1);
    input.Up(Middle + 20.0f);
    Step(3);
    EXPECT_EQ(clicks, 1) << "two fingers are one click";

    // This ends 25 away, which makes it a drag and not a click.
    DragBy(Middle, {5, 0}, 5);
    input.Down(Middle);
    input.Send({InputEvent::Kind::CancelPointers});
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Get<Button>("Go")->LooksPressed());
}

TEST_F(ControlsTest, WhatLiesInFrontDecidesWhetherAPressArrives) {
    // The number is how often Go is clicked with that object in front, 0 where the object takes
    // the press. Big covers the middle, but its masking Window shows only x from 345 to 395, so
    // the press goes through.
    const std::pair<const char*, int> cases[] = {
        {"image: {}", 0},
        {"image: {raycastTarget: false}", 1},
        {"text: Hello", 1},
        {"image: {}, active: false", 1},
        {"image: {}, scale: 0", 1},
        {"image: {}, components: [CanvasGroup: {alpha: 0}]", 0},
        {"image: {}, components: [CanvasGroup: {blocksRaycasts: false}]", 1},
        {"image: {}, components: [Canvas: -1]", 1},
        {"components: [Slider: {interactable: false}]", 1},
        {"children: [{name: Window, rect: {at: [100, 0], size: 50}, components: [Mask], children: [{name: "
         "Big, rect: {size: 900}, image: {}}]}]",
         1},
    };
    for (const auto& [front, expected] : cases) {
        BuildCanvas(fmt::format(
            "{{name: Go, rect: {{}}, components: [Button]}}, {{name: Front, rect: fill, {}}}", front));
        clicks = 0;
        CountClicksOf("Go");
        Tap(Middle);
        EXPECT_EQ(clicks, expected) << front;
        // The old canvas has to be gone before the next round looks up Go by name.
        FindObject("Canvas")->Destroy();
        Step();
    }
}

TEST_F(ControlsTest, AGroupThatIsSwitchedOffDuringAPressLosesTheClick) {
    BuildCanvas(
        "{name: Window, components: [CanvasGroup], children: [{name: Go, rect: {}, components: [Button]}]}");
    CountClicksOf("Go");
    input.Down(Middle);
    Step();
    Get<CanvasGroup>("Window")->SetInteractable(false);
    input.Up(Middle);
    Step();
    Tap(Middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    BuildCanvas(R"({name: Tabs, components: [ToggleGroup], children: [
        {name: A, rect: {at: [-100, 0]}, components: [Toggle: {isOn: true, group: Tabs}]},
        {name: B, rect: {}, components: [Toggle: {group: Tabs, whenOn: Tick}], children: [{name: Tick}]}]})");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        Get<Toggle>(name)->onValueChanged.AddListener({Get<Toggle>(name).Get(), [&heard, name](bool on) {
                                                           heard += fmt::format("{}{:d} ", name, on);
                                                       }});
    }
    // Tick is inactive while B is off, and is then not found.
    EXPECT_FALSE(FindObject("Tick"));

    Tap(Middle);
    Tap(Middle);
    // A goes off before B reports. The second tap changes nothing, since B may not be switched off
    // yet.
    EXPECT_EQ(heard, "A0 B1 ");
    EXPECT_TRUE(FindObject("Tick"));

    Get<ToggleGroup>("Tabs")->SetAllowSwitchOff(true);
    Tap(Middle);
    EXPECT_EQ(heard, "A0 B1 B0 ");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsBounds) {
    BuildCanvas(
        R"({name: Volume, rect: {size: [200, 20]}, components: [Slider: {maxValue: 10, fill: Fill, handle: Knob}],
                    children: [{name: Fill, image: {}}, {name: Knob, rect: {size: 30}}]})");
    // The track runs from 170 to 370, so 320 is 150 / 200 = 0.75 of it. The knob is 30 wide and
    // centred there, so it begins at 305.
    Tap(Middle + Vec2(50, 0));
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 7.5f);
    EXPECT_EQ(Get<Image>("Fill")->FillAmount(), 0.75f);
    EXPECT_EQ(Bounds("Knob")[0], 305);
    // This ends at x 30, far left of the track and 120 above it; the slider keeps following and
    // stops at 0.
    DragBy(Middle, {-60, 30}, 4);
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 0);
}

TEST_F(ControlsTest, ADragOnARowScrollsCoastsAndSpringsBack) {
    BuildCanvas(R"({name: View, rect: {size: 300}, components: [ScrollView: Rows, Mask], children: [
        {name: Rows, rect: {size: [300, 1000]}, children: [{name: Row, rect: fill, components: [Button]}]}]})");
    CountClicksOf("Row");
    const Ref<ScrollView> view = Get<ScrollView>("View");

    DragBy(Middle, {0, 10}, 10);
    const double letGoAt = view->ScrollPosition();
    // The finger moves 100, but a little of that may be used up before it counts as a drag.
    EXPECT_NEAR(letGoAt, 90, 15);
    Play(3);
    EXPECT_GT(view->ScrollPosition(), letGoAt + 100);
    EXPECT_EQ(clicks, 0);

    DragBy(Middle, {0, -40}, 15);
    EXPECT_LT(view->ScrollPosition(), 0);
    Play(2);
    EXPECT_EQ(view->ScrollPosition(), 0);

    view->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Bounds("Rows")[1], Bounds("View")[1]);
}

class NumberedRows final : public Component, public RecyclingListSource {
public:
    // At 36.4 each, 300,001 rows are about 10.9 million high, where a float has steps of 1 and
    // cannot hold a row's fraction.
    int RowCount() const override { return count; }
    float RowHeight() const override { return 36.4f; }
    Ref<SceneObject> RowView(RecyclingList& list, int row) override {
        const Ref<RichText> label = list.TakeRowView(Resources::Load<RichText>("Row"));
        // The view may have shown another row before, so its text is set each time.
        label->SetText(std::to_string(row));
        return label->GetObject();
    }

    int count = 300'001;
};

TEST_F(ControlsTest, ALongListReusesAFewViewsAndStaysExactAtItsEnd) {
    AddFile("resources/Row.yaml", "{rect: {}, text: ''}");
    BuildCanvas("{name: List, rect: {size: [300, 364]}, components: [RecyclingList]}");
    const Ref<RecyclingList> list = Get<RecyclingList>("List");
    const Ref<NumberedRows> rows = Make<NumberedRows>();
    list->SetSource(rows);

    bool arrived = false;
    list->JumpToRow(299'980, 2, Ease::OutCubic, {list.Get(), [&] { arrived = true; }});
    Play(1.9f);
    EXPECT_FALSE(arrived);
    Play(0.2f);
    EXPECT_TRUE(arrived);
    // Ten rows fill the height of 364; the bound leaves room for two more.
    EXPECT_LE(list->GetObject().ChildCount(), 12);
    EXPECT_FALSE(list->ViewOfRow(5));
    EXPECT_EQ(list->ViewOfRow(299'981)->GetComponent<RichText>()->Text(), "299981");
    // Row 299,980 begins at the top edge, 182 above the middle, so the centre of the next row is
    // 1.5 rows lower.
    EXPECT_NEAR(list->ViewOfRow(299'981)->GetTransform().LocalPosition().y, 182 - 1.5f * 36.4f, 0.01f);

    rows->count = 2;
    list->ReloadData();
    EXPECT_EQ(list->GetObject().GetComponentsInChildren<RichText>().size(), 2);
}

}  // namespace
}  // namespace engine
