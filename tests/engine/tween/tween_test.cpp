/*
 * Drives tweens, sequences and tween components through fixed steps of a sixtieth of a second and
 * compares the animated values with ones worked out by hand. Most tests animate the fixture's own
 * number, owned by a scene object, and let callbacks append a letter to a string, so that the
 * string shows which callbacks ran, how often and in what order. Later tests cover waiting tasks,
 * callbacks that destroy what is being played, and animations described in scene data.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/tween/tween_animation.h"
#include "support/engine_test.h"

namespace engine {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

class Tweens : public EngineTest {
protected:
    void OnStarted() override { box = SceneObject::Create("Box"); }

    Transform& Box() { return box->GetTransform(); }
    // Linear easing keeps the expected values simple fractions of the way. The box is the owner,
    // so killing the box's tweens ends this one too.
    Tween Line(float end, float seconds) {
        return tween::Field(box, value, end, seconds).SetEase(Ease::Linear);
    }
    Handler<> Note(char mark) {
        return {box.Get(), [this, mark] { notes += mark; }};
    }
    /// Plays so many seconds and gives the value then, rounded to hundredths.
    double After(float seconds) {
        // Rounding to whole steps matters: 0.35 s, for example, is 21 steps even if the product
        // falls just below. The value is rounded as well, since many small steps add up small
        // errors.
        Step(RoundToInt(seconds * 60));
        return std::round(value * 100) / 100.0;
    }

    Ref<SceneObject> box;
    float value = 0;
    std::string notes;
};

TEST_F(Tweens, StartsFromTheValueAfterItsDelayAndEndsExactlyOnce) {
    const Tween tween = Line(10, 1).SetDelay(0.5f).Relative().OnComplete(Note('c'));
    EXPECT_EQ(After(0.25f), 0);
    // Changed while the delay still runs, to show that the start is read when the delay ends. The
    // relative end is then 2 + 10 = 12, and half a second of movement gives 7.
    value = 2;
    EXPECT_EQ(After(0.75f), 7);
    EXPECT_EQ(notes, "");
    After(0.5f);
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(tween.IsActive());
    // A finished tween is gone unless it is kept alive, so restarting it does nothing and the
    // callback is not run again.
    tween.Restart();
    EXPECT_EQ(After(1), 12);
    EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
    Line(4, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
    // A quarter of the way back from 4 to 0.
    EXPECT_EQ(After(1.25f), 3);
    EXPECT_EQ(After(1), 0);
    const Tween endless = Line(4, 1).SetLoops(Tween::Forever).OnComplete(Note('!'));
    EXPECT_EQ(After(3.25f), 1);
    // An endless tween has no end to jump to: even when asked to complete, it stays at 1 and its
    // callback is not run.
    endless.Kill(true);
    EXPECT_EQ(After(0.5f), 1);
    EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    Time::SetScale(0);
    int count = 0;
    Line(1, 1);
    // With a speed-based tween the 50 is units per second, not a duration, so 100 takes two
    // seconds and one second reaches 50.
    tween::Field(box, count, 100, 50).SetEase(Ease::Linear).SpeedBased().Unscaled();
    EXPECT_EQ(After(1), 0);
    EXPECT_EQ(count, 50);
}

TEST_F(Tweens, CanBePausedRewoundRestartedAndCompleted) {
    // The start value is applied at once, before any step. The curve's keys span 0 to 2 but are
    // stretched over the tween's one second, so half a second is half the curve: 1 + 4 * 0.5 = 3.
    // Keeping the tween alive is what lets it be rewound and restarted after its end.
    const Tween tween = tween::Field(box, value, 5, 1).From(1).SetEase(Curve{{0, 0}, {2, 1}}).KeepAlive();
    tween.OnComplete(Note('c'));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(After(0.5f), 3);
    tween.Pause();
    EXPECT_EQ(After(1), 3);
    tween.Play();
    EXPECT_EQ(After(1), 5);
    // Rewinding also stops the tween: a second later it is still at its start.
    tween.Rewind();
    EXPECT_EQ(After(1), 1);
    tween.Restart();
    EXPECT_EQ(After(0.25f), 2);
    tween.Complete();
    // Completing a tween that has already ended adds no further mark: one comes from the natural
    // end, one from the first call.
    tween.Complete();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(notes, "cc");
}

TEST_F(Tweens, AreKilledByTheirOwnerOrItsSceneObject) {
    tween::Scale(Box(), Vec3(3), 1).OnComplete(Note('s'));
    Line(1, 1).OnComplete(Note('!'));
    // The scale tween belongs to the transform and the line to the scene object. Killing by
    // transform therefore completes the first and leaves the second running.
    tween::Kill(Box(), true);
    EXPECT_EQ(Box().LocalScale(), Vec3(3));
    EXPECT_TRUE(tween::IsTweening(*box));
    tween::Move(Box(), Vec3(1), 1);
    // Killing by scene object also reaches the tweens of its transform, here without completing
    // them.
    tween::Kill(*box);
    EXPECT_EQ(After(2), 0);
    EXPECT_EQ(Box().Position(), Vec3(0));
    EXPECT_EQ(notes, "s");
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderInEveryLoop) {
    // One loop lasts 2 s: a line with the scaling beside it for 1 s, a pause of 0.5 s and a second
    // line of 0.5 s. At 1.75 s the value is halfway from 2 to 0.5, so 1.25. At 2.25 s the second
    // loop has put the value and the scale back to their first starts, and a quarter of the line
    // gives 0.5.
    tween::NewSequence(box)
        .AppendCallback(Note('a'))
        .Append(Line(2, 1))
        .Join(tween::Scale(Box(), Vec3(2), 0.5f))
        .AppendInterval(0.5f)
        .Append(Line(0.5f, 0.5f).OnComplete(Note('b')))
        .SetLoops(2)
        .OnComplete(Note('c'));
    EXPECT_EQ(After(0.5f), 1);
    EXPECT_NEAR(Box().LocalScale().x, 2, 1e-4);
    EXPECT_EQ(After(0.75f), 2);
    EXPECT_EQ(After(0.5f), 1.25);
    EXPECT_EQ(After(0.5f), 0.5);
    EXPECT_LT(Box().LocalScale().x, 2);
    EXPECT_EQ(notes, "aba");
    EXPECT_EQ(After(2), 0.5);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(Tweens, ASequenceCanRunBackwards) {
    tween::NewSequence(box).Append(Line(2, 1)).Append(Line(10, 1)).SetLoops(3, LoopType::Yoyo);
    // At 2.5 s the second loop has run back to position 1.5, halfway between 2 and 10. At 3.5 s it
    // is at 0.5, and at 5.5 s the third loop is going forward through 1.5 again.
    EXPECT_EQ(After(2.5f), 6);
    EXPECT_EQ(After(1), 1);
    EXPECT_EQ(After(2), 6);
    EXPECT_EQ(After(1), 10);
}

TEST_F(Tweens, SwingsReachTheirSizeAndEndWhereTheyBegan) {
    tween::PunchScale(Box(), Vec3(1), 0.2f, 0, 0);
    tween::Shake(Box(), Vec3(1), 0.2f);
    tween::Spin(Box(), {0, 360, 0}, 0.2f).SetEase(Ease::Linear);
    // Six steps are half of 0.2 s: the punch is at its peak, 1 + 1, and the spin has turned 180
    // degrees.
    Step(6);
    EXPECT_NEAR(Box().LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(Box().Forward().z, -1, 1e-3);
    Step(6);
    EXPECT_EQ(Box().LocalScale(), Vec3(1));
    EXPECT_EQ(Box().Position(), Vec3(0));
}

// Not a member of a component, so the destruction of the object does not end it. The string is
// held by reference and must outlive the task.
Task MoveThereAndBack(Ref<SceneObject> object, std::string& notes) {
    co_await tween::LocalMoveX(object->GetTransform(), 1, 0.5f).SetEase(Ease::Linear);
    notes += 'a';
    co_await tween::LocalMoveX(object->GetTransform(), 0, 0.5f);
    notes += 'b';
}

TEST_F(Tweens, ATaskWaitsUntilTheTweenCompletesOrIsKilled) {
    MoveThereAndBack(box, notes).Start();
    After(0.4f);
    EXPECT_EQ(notes, "");
    After(0.2f);
    // Kills the second move after about 0.1 s; the waiting task resumes all the same and adds its
    // mark.
    box->Destroy();
    Step(2);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Tweens, CallbacksMayDestroyTheOwnerTheSceneOrTheTweenItself) {
    AddFile("scenes/Empty.yaml", "[]");
    const auto captured = std::make_shared<int>();
    const std::vector<std::function<void(Tween)>> deeds = {
        [&](Tween) { box->Destroy(); },
        [&](Tween) { Scenes::Load("Empty"); },
        [&](Tween tween) { tween.Kill(); },
        [&](Tween) { tween::Kill(*box, true); },
    };
    for (const auto& deed : deeds) {
        box = Build("- name: Box");
        const Tween move = tween::Move(Box(), Vec3(1), 1);
        const Sequence sequence = tween::NewSequence(box).Append(move);
        sequence.Append(tween::PopIn(Box())).OnUpdate({box.Get(), [captured] {}});
        // The flag lets the deed run once, even if ending the tweens calls this update again. It
        // is shared so that copies of the callback see the same flag.
        move.OnUpdate({box.Get(), [&, done = std::make_shared<bool>()] {
                           if (!std::exchange(*done, true)) deed(sequence);
                       }});
        Step(3);
        EXPECT_FALSE(sequence.IsActive());
        // The other owner was the sequence's update callback; a count of one shows that it was
        // released.
        EXPECT_EQ(captured.use_count(), 1);
    }
}

TEST_F(Tweens, OneThatThrowsIsLoggedAndKilledAlone) {
    tween::Value(box, 0.0f, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Line(1, 1);
    EXPECT_EQ(After(1), 1);
    // Exactly one error over sixty steps, so the tween was killed at its first throw.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tweens, AnAnimationHidesItsTargetUntilPlayedAndKeepsItsEndAfterAKill) {
    box = Build(R"(
- name: Title
  scale: 2
  tween: {kind: Scale, from: 0, curve: [[0, 0], [1, 1]], autoPlay: false, onComplete: {call: SetActive, with: false}}
)");
    const auto animation = box->GetComponent<TweenAnimation>();
    After(1);
    // The start is applied although the animation has not been played.
    EXPECT_EQ(Box().LocalScale(), Vec3(0));
    animation->Restart();
    After(0.5f);
    EXPECT_NEAR(Box().LocalScale().x, 1, 1e-4);
    tween::Kill(*box);
    // The kill left the scale near 1, yet the replay ends at 2: the end is the scale the object
    // was built with, not the one found at the restart.
    animation->Restart();
    After(1);
    EXPECT_EQ(Box().LocalScale(), Vec3(2));
    EXPECT_FALSE(box->ActiveSelf());
    animation->Rewind();
    EXPECT_EQ(Box().LocalScale(), Vec3(0));
}

TEST_F(Tweens, AnimationsMoveTintAndFadeCanvasElements) {
    box = Build(R"(
- name: Panel
  components:
    - RectTransform
    - CanvasGroup
    - Image: {color: "#FF0000"}
    - TweenAnimation: {kind: AnchoredMove, from: [0, -100], ease: Linear}
    - TweenAnimation: {kind: Fade, from: 0, ease: Linear}
    - TweenAnimation: {kind: Color, to: "#0000FF", ease: Linear}
)");
    After(0.5f);
    // Without an end of their own, the move and the fade run to the values the elements already
    // have: halfway from -100 to 0 and from 0 to 1.
    EXPECT_NEAR(box->GetComponent<RectTransform>()->AnchoredPosition().y, -50, 0.01);
    EXPECT_NEAR(box->GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.01);
    After(0.5f);
    EXPECT_EQ(box->GetComponent<Graphic>()->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(Tweens, AnAnimationFromHereFollowsAnObjectThatIsPlacedAnew) {
    box = Build("- {name: Text, tween: {kind: Move, to: [0, 5], relative: true, fromHere: true}}");
    After(1);
    box->SetActive(false);
    // Enabling plays the animation again from the new place. A start remembered from the first run
    // would end at (0, 5, 0).
    Box().SetLocalPosition({7, 0, 0});
    box->SetActive(true);
    After(1);
    EXPECT_EQ(Box().LocalPosition(), Vec3(7, 5, 0));
}

}  // namespace
}  // namespace engine
