// Bars, bubbles and images over things in the world, and the zoned timing slider.
#include "engine/graphics/cameras/camera.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/bubbles/image_at_world_position.h"
#include "game/ui/bubbles/window_bubble_images.h"
#include "game/ui/bubbles/window_ui_sprites.h"
#include "game/ui/pinned/ui_bar_controller.h"
#include "game/ui/pinned/ui_circle_controller.h"
#include "game/ui/pinned/ui_radial_sprite.h"
#include "game/ui/pinned/window_circular_bars.h"
#include "game/ui/windows/window_manager.h"
#include "game/ui/zoned_slider/slider_image_item.h"
#include "game/ui/zoned_slider/slider_images_manager.h"
#include "game/ui/zoned_slider/zoned_slider.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {
namespace {

using BubbleData = UI_BubbleElementController::BubbleImageData;

/// The scene without its showcase, so that each test hands out what it looks at.
class Pinned : public GameTest {
protected:
    // The device is handed over in the constructor, before OnStarted loads the scene, so the game
    // reads this fake input from its first frame.
    Pinned() { setup.devices.input = &input; }

    void OnStarted() override {
        GameTest::OnStarted();
        Scenes::LoadNow("PinnedBars");
        FindObject("Showcase")->SetActive(false);
        Step();
    }

    /// Where the bar or image over that point should stand.
    static Vec2 Over(Vec3 worldPoint) {
        // Goes from world to anchored position through the main camera and the canvas rectangle,
        // so the result can be compared directly with AnchoredAt for elements of that canvas.
        return Extensions::GetAnchoredPositionInCanvas(worldPoint, *Camera::Main(),
                                                       *Get<Canvas>("Canvas")->GetRectTransform());
    }
    static Ref<Transform> Spot(std::string_view path) { return &FindObject(path)->GetTransform(); }
    static Vec2 AnchoredAt(const Component& element) {
        return element.GetComponent<RectTransform>()->AnchoredPosition();
    }

    FakeInput input;
    // Serves as the owner when the fixtures add listeners, which are handed over as an owner and a
    // function.
    Object owner;
};

// Bars.

class PinnedBars : public Pinned {
protected:
    // The callbacks read the fixture's fields when the bar polls, not when it is made. A test can
    // therefore change progress, text or visible after handing the data over and watch the bar
    // pick it up. The data holds this fixture's address, so it must not outlive the test.
    CircularBarData Bar(bool endsOnZero, float updateRate) {
        return {
            .Progress = [this] { return progress; },
            .UpdateRate = updateRate,
            .EndsOnZero = endsOnZero,
            .TargetPosition = Spot("Runner"),
            .UpdateText = [this] { return text; },
            .IsVisible = [this] { return visible; },
            .showTextBubble = true,
        };
    }

    void SetUp() override {
        // The base goes first, because the window can be opened only once the game and its scene
        // are there.
        Pinned::SetUp();
        window = WindowManager::Open<WindowCircularBars>();
    }

    float progress = 0.5f;
    std::string text = "5s";
    bool visible = true;
    Ref<WindowCircularBars> window;
};

TEST_F(PinnedBars, ABarThatRunsDownStartsFullPollsAtItsRateAndGoesBackToThePoolAtZero) {
    // The pool starts with two bars, so one is left idle after this call and both are back at the
    // end.
    const Ref<UI_BarController> bar = window->AddAndGetCircularBar(Bar(true, 0.5f));
    UI_CircleController& circle = bar->CircleController();
    // The circle shows 1 although progress is already 0.5: a bar that runs down is drawn full
    // until its first poll.
    EXPECT_EQ(circle.Progress(), 1);
    EXPECT_EQ(bar->GetObject().FindChild("Face/Text")->GetComponent<RichText>()->Text(), "5s");
    EXPECT_EQ(window->IdleBars(), 1u);

    progress = 0.4f;
    text = "4s";
    // At 0.4 s the first poll, due at 0.5 s, hasn't come, so the old value stands. The next 0.15 s
    // reach 0.55 s and bring the new value, text and colour in together.
    Play(0.4f);
    EXPECT_EQ(circle.Progress(), 1);
    Play(0.15f);
    EXPECT_FLOAT_EQ(circle.Progress(), 0.4f);
    EXPECT_EQ(bar->GetObject().FindChild("Face/Text")->GetComponent<RichText>()->Text(), "4s");
    EXPECT_EQ(bar->GetObject().FindChild("Circle")->GetComponent<Image>()->GetColor(),
              circle.GetColourGradient().Evaluate(0.4f));

    visible = false;
    Play(0.5f);
    // Hiding works through alpha and leaves the object active. The bar must go on polling while
    // unseen, or it would miss the zero below and never return to the pool.
    EXPECT_EQ(bar->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());

    progress = 0;
    Play(0.5f);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    // Scale and colour are put back before the bar is lent again, so the next user doesn't get the
    // look of an empty bar.
    EXPECT_EQ(bar->GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(bar->GetObject().FindChild("Circle")->GetComponent<Image>()->GetColor(),
              circle.GetColourGradient().Evaluate(1));
    EXPECT_EQ(window->IdleBars(), 2u);

    // Switched off twice, it is still in the pool once.
    bar->TurnOff();
    EXPECT_EQ(window->IdleBars(), 2u);
}

TEST_F(PinnedBars, ABarThatFillsWithoutARatePollsEveryFrameAndStopsAtOne) {
    progress = 0;
    const Ref<UI_BarController> bar = window->AddAndGetCircularBar(Bar(false, 0));
    EXPECT_EQ(bar->CircleController().Progress(), 0);
    // A value just short of the end must not finish the bar. With a rate of 0 a single frame is
    // enough for it to be read.
    progress = 0.99f;
    Step();
    EXPECT_FLOAT_EQ(bar->CircleController().Progress(), 0.99f);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    progress = 1;
    Step();
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    EXPECT_EQ(window->IdleBars(), 2u);
}

TEST_F(PinnedBars, ABarHangsOverItsTargetAndMovesWithIt) {
    const Ref<UI_BarController> bar = window->AddAndGetCircularBar(Bar(true, 1));
    Transform& runner = *Spot("Runner");
    // The height above the target is in world units and is added before the projection, so the
    // distance on screen depends on the camera.
    const Vec3 offset(0, 2.75f, 0);
    EXPECT_LT(glm::distance(AnchoredAt(*bar), Over(runner.Position() + offset)), 0.01f);
    runner.SetPosition(runner.Position() + Vec3(1.5f, 0, 2));
    Step();
    EXPECT_LT(glm::distance(AnchoredAt(*bar), Over(runner.Position() + offset)), 0.01f);
}

TEST_F(PinnedBars, AThirdBarIsMadeAndIconsAreFilledAndTickedAsFarAsThereAreIcons) {
    // These two empty the pool, which forces the third request to make a new bar.
    window->AddCircularBar(Bar(true, 1));
    window->AddCircularBar(Bar(true, 1));
    EXPECT_EQ(window->IdleBars(), 0u);

    CircularBarData withIcons = Bar(true, 1);
    // Four sprites for three icons: the fourth sprite and the fourth tick have no place and are
    // dropped without harm to the others.
    const std::vector<Sprite> sprites{Sprite("icons/coin"), Sprite("icons/gem"), Sprite("icons/bolt"),
                                      Sprite("icons/star")};
    withIcons.GetSprites = [sprites] { return sprites; };
    withIcons.GetSpriteState = [] { return std::vector<bool>{true, false, true, true}; };
    const Ref<UI_BarController> third = window->AddAndGetCircularBar(withIcons);
    EXPECT_EQ(window->GetObject().GetComponentsInChildren<UI_BarController>().size(), 3u);

    const auto icon = [&](int i) { return third->GetObject().FindChild("Icons/Icon" + std::to_string(i)); };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(icon(i)->ActiveSelf());
        EXPECT_EQ(icon(i)->FindChild("Picture")->GetComponent<Image>()->GetSprite(), sprites[i]);
    }
    EXPECT_TRUE(icon(0)->FindChild("Tick")->ActiveSelf());
    EXPECT_FALSE(icon(1)->FindChild("Tick")->ActiveSelf());
    EXPECT_TRUE(icon(2)->FindChild("Tick")->ActiveSelf());
    // A ticked icon has its picture dimmed to half alpha, so the tick stands out against it.
    EXPECT_EQ(icon(0)->FindChild("Picture")->GetComponent<Image>()->GetColor().a, 0.5f);

    // A bar without icons hides those that the last one showed.
    progress = 0;
    // With a rate of 1 the polls come once a second, so 1.1 s is enough for the bars to read zero
    // and go back to the pool.
    Play(1.1f);
    const Ref<UI_BarController> again = window->AddAndGetCircularBar(Bar(true, 1));
    EXPECT_TRUE(again->GetObject().GetComponentsInChildren<UI_RadialSprite>().empty());
}

TEST_F(PinnedBars, TheCircleTweensItsValueAndInWaitModeLetsARunningTweenFinish) {
    const auto circle = Build(R"(
- name: Circle
  rect: {size: 80}
  image: {ring: 10, fill: Radial, fillAmount: 0}
  components: [UI_CircleController: {shouldWaitForTweenToNull: true, ColourGradient: [[0, red]]}]
)")
                            ->GetComponent<UI_CircleController>();
    // The second call arrives while the first tween still runs. In wait mode it gives way, so
    // after 0.4 s the circle stands at 1 and not at 0.2.
    circle->UpdateSliderValue(1, true);
    circle->UpdateSliderValue(0.2f, true);
    Play(0.4f);
    EXPECT_EQ(circle->Progress(), 1);
    // The reset takes effect at once; the value is read with no frame played in between.
    circle->ResetSlider(false, false);
    EXPECT_EQ(circle->Progress(), 0);

    // One colour is no gradient: the colour stays.
    const Color before = Get<Image>("Circle")->GetColor();
    circle->UpdateCircleColorGradient(0.5f);
    Play(0.2f);
    EXPECT_EQ(Get<Image>("Circle")->GetColor(), before);
}

// Bubbles and images.

class PinnedBubbles : public Pinned {
protected:
    // The bubble lives lifeTime seconds, not counting the pop in and the pop out. The cross and
    // the tint are set here so that tests can see them arrive.
    BubbleData Bubble(float lifeTime) {
        return {.targetImageSprite = Sprite("icons/coin"),
                .displayCross = true,
                .lifeTime = lifeTime,
                .v2_offset = {0, 2},
                .bubbleImageColor = Color::Parse("#FFB638").value(),
                .TargetPosition = Spot("Rival")};
    }
    Ref<UI_BubbleElementController> OnlyBubble() const {
        // Inactive bubbles are included, because one that has popped out is switched off but still
        // belongs to the window.
        const auto all =
            window->GetObject().GetComponentsInChildren<UI_BubbleElementController>(Inactive::Include);
        EXPECT_EQ(all.size(), 1u);
        return all.front();
    }

    void SetUp() override {
        Pinned::SetUp();
        window = WindowManager::Open<WindowBubbleImages>();
    }

    // Seconds that a pop in or a pop out takes. The times in the tests below are sums of this and
    // the life, so a change to the animation must be matched here.
    static constexpr float Pop = 0.845f;
    Ref<WindowBubbleImages> window;
};

TEST_F(PinnedBubbles, ABubblePopsInLivesItsTimeAndPopsOutBackIntoThePool) {
    window->AddBubbleImageElement(Bubble(2));
    const Ref<UI_BubbleElementController> bubble = OnlyBubble();
    EXPECT_EQ(window->IdleBubbles(), 0u);
    EXPECT_EQ(bubble->GetComponent<Image>()->GetColor(), Color::Parse("#FFB638").value());
    EXPECT_TRUE(bubble->GetObject().FindChild("Cross")->ActiveSelf());
    Play(Pop + 0.05f);
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 1, 1e-4f);
    // The offset is turned by the camera's rotation, so (0, 2) means two units up as the camera
    // sees it, not up in the world.
    const Vec3 offset = Camera::Main()->GetTransform().Rotation() * Vec3(0, 2, 0);
    EXPECT_LT(glm::distance(AnchoredAt(*bubble), Over(Spot("Rival")->Position() + offset)), 0.01f);

    // Life starts after the pop in, so it ends at 0.845 + 2 = 2.845 s. So far 0.895 s have passed;
    // 1.85 more make 2.745, just before the end, and a further 0.15 make 2.895, just after it.
    Play(2 - 0.15f);
    EXPECT_EQ(window->IdleBubbles(), 0u);
    Play(0.15f);
    EXPECT_EQ(window->IdleBubbles(), 1u);
    // The bubble counts as idle from the start of its pop out, while it can still be seen. The pop
    // out ends at about 3.69 s; the two waits below stop at 3.64 and 3.74 s, on either side of it.
    EXPECT_TRUE(bubble->GetObject().ActiveSelf());
    Play(Pop - 0.1f);
    EXPECT_TRUE(bubble->GetObject().ActiveSelf());
    Play(0.1f);
    EXPECT_FALSE(bubble->GetObject().ActiveSelf());
}

TEST_F(PinnedBubbles, TwoRequestsOnOneIdleBubbleMakeASecond) {
    window->AddBubbleImageElement(Bubble(2));
    // The window has one idle bubble and the first request took it, so this one has to be served
    // by a new bubble.
    window->AddBubbleImageElement(Bubble(2));
    EXPECT_EQ(window->GetObject().GetComponentsInChildren<UI_BubbleElementController>().size(), 2u);
    EXPECT_EQ(window->IdleBubbles(), 0u);
}

TEST_F(PinnedBubbles, ABubbleTakenAgainWhileItPopsOutStaysForItsWholeNewLife) {
    window->AddBubbleImageElement(Bubble(1));
    const Ref<UI_BubbleElementController> bubble = OnlyBubble();
    // This is 1.895 s, about 0.05 s into the pop out that began at 1.845 s: the bubble is idle but
    // still on the screen.
    Play(1 + Pop + 0.05f);
    ASSERT_EQ(window->IdleBubbles(), 1u);

    BubbleData next = Bubble(2);
    next.displayCross = false;
    window->AddBubbleImageElement(next);
    // The same bubble is lent again rather than a second one made. Its old pop out must be
    // dropped, or it would switch the bubble off in the middle of the new life.
    EXPECT_EQ(OnlyBubble(), bubble);
    EXPECT_FALSE(bubble->GetObject().FindChild("Cross")->ActiveSelf());
    // The new life ends 2.845 s after the second request. This wait stops at 2.745 s, far beyond
    // the point where the old pop out would have ended.
    Play(Pop + 2 - 0.1f);
    EXPECT_TRUE(bubble->GetObject().ActiveSelf());
    EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(window->IdleBubbles(), 0u);
    Play(0.2f + Pop);
    EXPECT_FALSE(bubble->GetObject().ActiveSelf());
}

TEST_F(PinnedBubbles, AnImageShowsOverItsTargetPulsesIfAskedAndGoesBackWhenHidden) {
    const Ref<WindowUISprites> images = WindowManager::Open<WindowUISprites>();
    const Color pink = Color::Parse("#F0569B").value();
    Transform& tree = *Spot("Tree/Crown");
    const Ref<SceneObject> still = images->AddImageAtWorldPosition(Sprite("icons/flag"), pink, &tree, false);
    // Left out, the last argument means that the image pulses; the call above turns that off with
    // false.
    const Ref<SceneObject> pulsing = images->AddImageAtWorldPosition(Sprite("icons/star"), pink, &tree);
    EXPECT_EQ(images->IdleImages(), 0u);
    Play(0.4f);

    const ImageAtWorldPosition& image = *still->GetComponent<ImageAtWorldPosition>();
    EXPECT_EQ(image.GetImage().GetSprite(), Sprite("icons/flag"));
    EXPECT_EQ(image.GetImage().GetColor(), pink);
    EXPECT_EQ(still->GetTransform().LocalScale(), Vec3(1));
    EXPECT_GT(pulsing->GetTransform().LocalScale().x, 1.1f);
    tree.SetPosition(tree.Position() + Vec3(1, 0, 0));
    Step();
    EXPECT_LT(glm::distance(AnchoredAt(image), Over(tree.Position())), 0.01f);

    // Switching the object off is what hands the image back; there is no separate call for it.
    still->SetActive(false);
    pulsing->SetActive(false);
    EXPECT_EQ(images->IdleImages(), 2u);
    // The scale is reset at once, and the wait that follows shows that no pulse tween is left
    // running on an idle image.
    EXPECT_EQ(pulsing->GetTransform().LocalScale(), Vec3(1));
    Play(0.4f);
    EXPECT_EQ(pulsing->GetTransform().LocalScale(), Vec3(1));
    // Hidden once more, it is not handed back twice.
    pulsing->SetActive(true);
    // The image was switched on without being taken from the pool, so it is still listed there.
    // Adding it again would lend one image to two users.
    pulsing->SetActive(false);
    EXPECT_EQ(images->IdleImages(), 2u);
}

// The zoned slider.

class PinnedSlider : public Pinned {
protected:
    void SetUp() override {
        Pinned::SetUp();
        slider = Get<ZonedSlider>("Timing");
        slider->onClick.AddListener({&owner, [this] { ++clicks; }});
        // The zones must be taken by reference: a listener added to a copy would never be reached
        // by the slider.
        for (SliderZone& zone : slider->Zones())
            zone.onInteract.AddListener({&owner, [this] { ++interactions; }});
    }
    std::string ActiveText() const { return slider->ActiveZone()->textToDisplay; }
    float Value() const { return Get<Slider>("Timing")->Value(); }

    Ref<ZonedSlider> slider;
    int clicks = 0;
    int interactions = 0;
};

TEST_F(PinnedSlider, ZonesCoverFromTheirMinUpToTheirMaxAndAnnounceOnlyAnEntry) {
    SliderZone zone;
    zone.min = 0.3f;
    zone.max = 0.7f;
    int entries = 0;
    zone.RegisterEnterEvent({&owner, [&entries] { ++entries; }});
    // IsWithin also remembers whether the last value was inside, so the order of the cases
    // matters. From 0.29 to 0.3 is the first entry, 0.5 is no new one, 0.7 leaves because the
    // upper bound is outside, and 0.69 is the second entry.
    const std::vector<std::pair<float, bool>> cases{
        {0.29f, false}, {0.3f, true}, {0.5f, true}, {0.7f, false}, {0.69f, true}};
    for (const auto& [value, within] : cases) EXPECT_EQ(zone.IsWithin(value), within) << value;
    EXPECT_EQ(entries, 2);
    EXPECT_FLOAT_EQ(zone.SizeRatio(), 0.4f);
}

TEST_F(PinnedSlider, TheMarkerSweepsToAndFroAndTheTextFollowsTheZoneUnderIt) {
    EXPECT_EQ(Get<RichText>("Verdict")->Text(), "MISS!");
    Play(0.5f);
    EXPECT_NEAR(Value(), 0.5f, 0.02f);
    EXPECT_EQ(ActiveText(), "PERFECT");
    EXPECT_EQ(Get<RichText>("Verdict")->Text(), "PERFECT!");
    // One way takes a second, so after 1.3 s the marker has turned at 1 and come back to 2 - 1.3 =
    // 0.7.
    Play(0.8f);
    EXPECT_NEAR(Value(), 0.7f, 0.02f);
    EXPECT_EQ(ActiveText(), "GOOD");
    // The text alone isn't enough, since a zone before the middle is called GOOD as well.
    // Comparing addresses tells which of the two is active.
    EXPECT_EQ(&*slider->ActiveZone(), &slider->Zones()[3]);
    EXPECT_EQ(clicks + interactions, 0);
}

TEST_F(PinnedSlider, ATapStopsTheMarkerAndEveryTapRaisesTheZonesEvents) {
    Play(0.5f);
    input.Tap({270, 480});
    Step(2);
    EXPECT_FALSE(slider->IsSweeping());
    const float stopped = Value();
    EXPECT_EQ(ActiveText(), "PERFECT");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(interactions, 1);
    Play(0.5f);
    EXPECT_EQ(Value(), stopped);

    // The second tap is at another place and the marker already stands still. It must count all
    // the same, with the zone under the marker unchanged.
    input.Tap({100, 100});
    Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(interactions, 2);
    EXPECT_EQ(Get<RichText>("Verdict")->Text(), "PERFECT!");
}

TEST_F(PinnedSlider, TheBarIsOneSectionAZoneAsWideAsItsShare) {
    const auto& items = Get<SliderImagesManager>("Timing/Sections")->Items();
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each section takes its zone's share of a bar 440 wide: a zone from 0.3 to 0.4 has the
        // ratio 0.1 and would be 44 wide.
        EXPECT_NEAR(items[i]->GetComponent<RectTransform>()->Size().x, slider->Zones()[i].SizeRatio() * 440,
                    0.01f);
        EXPECT_EQ(items[i]->GetComponent<Image>()->GetColor(), slider->Zones()[i].BackgroundColor());
    }
    const auto icon = [&](std::size_t i) {
        return items[i]->GetObject().FindChild("Icon")->GetComponent<Image>();
    };
    // An icon that isn't wanted is made transparent, so its Image component is still there to be
    // read.
    EXPECT_EQ(icon(1)->GetColor().a, 0);
    EXPECT_EQ(icon(2)->GetColor(), slider->Zones()[2].IconColor());
    EXPECT_EQ(items[1]->GetObject().FindChild("Label")->GetComponent<RichText>()->Text(), "GOOD");

    FindObject("Timing/Sections")->SetActive(false);
    Step();
    EXPECT_TRUE(Get<SliderImagesManager>("Timing/Sections")->Items().empty());
    // Inactive objects are searched too, so this proves that the sections are gone and not just
    // hidden with their parent.
    EXPECT_TRUE(FindObjectsOfType<SliderImageItem>(Inactive::Include).empty());
}

TEST_F(PinnedSlider, AValueInAGapBetweenZonesKeepsTheLastZone) {
    // Nothing covers the values from 0.3 up to 0.5. The upper zone ends at 1.01 because a zone's
    // max lies outside it; with a max of 1 the end of the sweep would belong to no zone.
    const auto gapped = Build(R"(
- name: Gapped
  rect: {size: [200, 20]}
  components:
    - Slider: {interactable: false}
    - ZonedSlider: {zones: [{textToDisplay: LOW, min: 0, max: 0.3}, {textToDisplay: HIGH, min: 0.5, max: 1.01}]}
)")
                            ->GetComponent<ZonedSlider>();
    Step();
    Play(0.4f);
    // After 0.4 s the marker is inside the gap and LOW, the last zone it was in, still holds.
    EXPECT_NEAR(Get<Slider>("Gapped")->Value(), 0.4f, 0.02f);
    EXPECT_EQ(gapped->ActiveZone()->textToDisplay, "LOW");
    Play(0.6f);
    EXPECT_EQ(gapped->ActiveZone()->textToDisplay, "HIGH");
}

}  // namespace
}  // namespace game
