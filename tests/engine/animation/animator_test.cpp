/*
 * Plays small clips on a figure of three bones and reads back its pose, state and events. The
 * fixture registers two types, adds one content file of clips and controllers and builds the
 * figure from it; its tests then set parameters, let time pass and compare. Events and one
 * behaviour's exits are written to the Diary's text, so a single string shows what was sent and in
 * which order.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Writes down the events that it is sent.
class Diary final : public Component {
public:
    static void Describe(Type<Diary>& type) {
        type.Method("Begin", &Diary::Begin);
        type.Method("End", &Diary::End);
    }
    void Begin() { text += "("; }
    void End() { text += ")"; }

    std::string text;
};

class MoveOnAtOnce final : public StateBehaviour {
    // This starts the next transition while the animator is still reporting the last one.
    void OnStateEnter(Animator& animator, const std::string&) override { animator.CrossFade("High", 0.1f); }
    void OnStateExit(Animator& animator, const std::string& state) override {
        animator.GetComponent<Diary>()->text += "left " + state;
    }
};

// Hop lists End before Begin, yet Begin is due first. The transition to Hop names no state to come
// from and is taken from Low too; the one out of Hop has no condition and waits for the clip to
// end.
constexpr auto Moves = R"(
- {name: Low, AnimationClip: {loop: true, bones: {Hips: {y: 1}}}}
- {name: High, AnimationClip: {loop: true, length: 0.5, bones: {Hips: {y: 3}}, rootVelocity: [0, 0, 2]}}
- {name: Sky, AnimationClip: {bones: {Hips: {y: 9}}}}
- name: Hop
  AnimationClip: {length: 0.5, bones: {Hips: {y: [0, 4]}}, events: [{at: 1, send: End}, {at: 0, send: Begin}]}
- name: Stride
  AnimationClip:
    loop: true
    events: [{at: 0, send: Begin}, {at: 0.5, send: End}]
    bones:
      LegL: {pitch: [40, -40], x: 0.5}
      LegR: {mirror: LegL, delay: 0.5}
      Hips: {yaw: {0: 0, 1: 360}}
- name: Walker
  AnimatorController:
    parameters: {MOVE: false, HOP: trigger, MIX: 0, PACE: 1}
    states:
      Low: {}
      High: {}
      Hop: {}
      Stride: {speedParameter: PACE}
      Mixed: {blend: MIX, clips: {0: Low, 2: High}}
      Restless: {clip: Low, behaviours: MoveOnAtOnce}
    transitions:
      - {to: Hop, when: HOP, fade: 0}
      - {from: Hop, to: Low, fade: 0}
      - {from: Low, to: High, when: [MOVE, MIX < 1], fade: 1}
      - {from: High, to: Low, when: not MOVE, fade: 1}
      - {from: Stride, to: Low, when: MOVE, exit: 0.75}
- {name: Flyer, from: Walker, AnimatorController: {clips: {Low: Sky}}}
)";

class AnimatorTest : public EngineTest {
protected:
    void OnStarted() override {
        // The types come first, because the content that Build loads refers to them by name.
        runtime->Types().Add<Diary, MoveOnAtOnce>();
        AddFile("resources/Moves.yaml", Moves);
        animator = Build(R"(
- name: Figure
  components: [Animator: Moves/Walker, Diary]
  children:
    - {name: Hips, at: [0, 10, 0], children: [{name: LegL, at: [-1, 0, 0]}, {name: LegR, at: [1, 0, 0]}]}
)")
                       ->GetComponent<Animator>();
    }

    // Hips rests at 10, so this gives just the height that the clips add.
    float Height() const { return animator->Bone("Hips")->LocalPosition().y - 10; }
    float Pitch(std::string_view bone) const {
        // Makes the angle signed, so that 320 reads as -40.
        return DeltaAngle(0, animator->Bone(bone)->LocalEulerAngles().x);
    }
    std::string Heard() const { return animator->GetComponent<Diary>()->text; }

    Ref<Animator> animator;
};

TEST(Keyframes, PassThroughTheKeysWithoutSwingingPastThem) {
    const Keyframes curve({{0, 0}, {0.1f, 10}, {0.6f, 11}, {0.8f, 11}, {1, 0}}, false);
    EXPECT_FLOAT_EQ(curve.At(0.1f), 10);
    EXPECT_FLOAT_EQ(curve.At(0.7f), 11);
    for (float time = -0.1f; time < 1.1f; time += 0.01f) {
        EXPECT_THAT(curve.At(time), testing::AllOf(testing::Ge(0), testing::Le(11.0001f))) << time;
    }
}

TEST_F(AnimatorTest, AClipMovesBonesFromTheirRestAndLeavesTheRestToCode) {
    animator->Bone("LegL")->SetLocalScale(Vec3(2));
    animator->Play("Stride");
    // After 1.25 cycles the yaw is a quarter through its turn, at 90. Another 0.25 makes half a
    // cycle, where LegL reaches -40 and LegR, delayed by half a cycle, is at 40. Mirroring also
    // reverses the 0.5 in x: -1 + 0.5 and 1 - 0.5.
    Play(1.25f);
    EXPECT_NEAR(animator->Bone("Hips")->LocalEulerAngles().y, 90, 0.1f);
    Play(0.25f);

    EXPECT_NEAR(Pitch("LegL"), -40, 0.1f);
    EXPECT_NEAR(Pitch("LegR"), 40, 0.1f);
    EXPECT_FLOAT_EQ(animator->Bone("LegL")->LocalPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(animator->Bone("LegR")->LocalPosition().x, 0.5f);
    EXPECT_EQ(animator->Bone("LegL")->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedGoesOnFromWhereItWas) {
    // MIX starts at 0, so both conditions hold. Halfway through the fade the height is midway
    // between 1 and 3, and the state is already the new one.
    animator->SetBool("MOVE", true);
    Play(0.5f);
    EXPECT_EQ(animator->CurrentState(), "High");
    EXPECT_NEAR(Height(), 2, 0.01f);

    animator->SetBool("MOVE", false);
    // The way back starts from the mixed pose at 2; starting from High's own pose would jump to 3.
    Step();
    EXPECT_NEAR(Height(), 2, 0.01f);
    Play(1);
    EXPECT_FLOAT_EQ(Height(), 1);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndItsStateSendsEveryEventBeforeItLeaves) {
    animator->SetTrigger("HOP");
    animator->SetTrigger("NO SUCH THING");
    // Hop takes half a second, so a trigger that stayed set would be heard again within this time.
    Play(2);
    EXPECT_EQ(Heard(), "()");
    EXPECT_EQ(animator->CurrentState(), "Low");

    animator->Play("Hop");
    Step();
    // The restart cuts Hop off before its End, so "(" and then "()" follow the first "()".
    animator->Play("Hop");
    Play(1);
    EXPECT_EQ(Heard(), "()(()");
    EXPECT_THROW(animator->Play("Nowhere"), std::invalid_argument);
}

TEST_F(AnimatorTest, ALoopSendsItsEventsOncePerCycleAtAnySpeed) {
    animator->Play("Stride");
    animator->SetFloat("PACE", 0);
    Step(3);
    EXPECT_EQ(Heard(), "(");

    // The clip now runs 84 * 2 = 168 times as fast. Five more events, at 0.5, 1, 1.5, 2 and 2.5
    // cycles, mean that one step covers at least 2.5 cycles but less than 3.
    animator->SetFloat("PACE", 84);
    animator->SetSpeed(2);
    Step();
    EXPECT_EQ(Heard(), "()()()");
}

TEST_F(AnimatorTest, ALoopIsLeftWhenItNextPassesItsExit) {
    animator->Play("Stride");
    Play(0.9f);
    animator->SetBool("MOVE", true);
    // Keeps Low from moving on to High, which needs MIX < 1. The exit at 0.75 was already passed
    // at 0.9, so the next is at 1.75: 1.7 is short of it and 1.8 beyond.
    animator->SetFloat("MIX", 5);
    Play(0.8f);
    EXPECT_EQ(animator->CurrentState(), "Stride");
    Play(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Low");
}

TEST_F(AnimatorTest, ABlendMixesPoseLengthAndRootMotion) {
    animator->Play("Mixed");
    animator->SetFloat("MIX", 1);
    animator->SetApplyRootMotion(true);
    animator->GetTransform().SetEulerAngles({0, 90, 0});
    // MIX 1 is halfway between Low at 0 and High at 2. The length is then 0.75, so 1.5 seconds are
    // two cycles, and the root velocity is 1, which the turn by 90 degrees points along x.
    Play(1.5f);
    EXPECT_NEAR(animator->NormalizedTime(), 2, 0.01f);
    EXPECT_NEAR(animator->GetTransform().Position().x, 1.5f, 0.01f);

    for (const auto& [mix, height] : {std::pair(-1.0f, 1.0f), {0, 1}, {0.5f, 1.5f}, {2, 3}, {7, 3}}) {
        animator->SetFloat("MIX", mix);
        Step();
        EXPECT_FLOAT_EQ(Height(), height) << mix;
    }
}

TEST_F(AnimatorTest, ABehaviourCanSendItsAnimatorOn) {
    // MOVE keeps High from falling back to Low.
    animator->SetBool("MOVE", true);
    animator->SetFloat("MIX", 5);
    animator->Play("Restless");
    Play(0.2f);
    EXPECT_EQ(animator->CurrentState(), "High");
    EXPECT_EQ(Heard(), "left Restless");
}

TEST_F(AnimatorTest, AnotherControllerStartsFromTheSameRestWithItsOwnClips) {
    Step();
    animator->SetController(Resources::Load<AnimatorController>("Moves/Flyer"));
    Step();
    // The 9 counts from the original rest; taking the pose that Low left as the rest would give
    // 10.
    EXPECT_FLOAT_EQ(Height(), 9);

    animator->Bone("LegL")->GetObject().Destroy();
    Step(2);
    animator->SetController({});
    Step();
    EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(AnimatorTest, MistakesInContentAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"AnimationClip: {bones: {A: {mirror: B}}}", "no earlier bone is named 'B'"},
        {"AnimationClip: {bones: {A: {x: {0.5: 1, 0.2: 2}}}}", "must rise"},
        {"AnimatorController: {states: {Swim: {}}}", "no AnimationClip named 'Swim'"},
        {"AnimatorController: {states: {A: {clip: ~}}, transitions: {to: B}}", "no state named 'B'"},
        {"AnimatorController: {states: {A: {clip: ~}}, transitions: {to: A, when: X}}",
         "no parameter named 'X'"},
    };
    for (int number = 0; const auto& [text, problem] : cases) {
        const std::string name = fmt::format("Broken{}", number++);
        AddFile("resources/" + name + ".yaml", text);
        EXPECT_THAT([&] { Resources::Load<DataAsset>(name); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace engine
