/*
 * Checks small visual and input pieces of a run: timers, anchored moves, constraints, event
 * listeners, decorations, animator states, coin bursts and a continue window. Each test gets its
 * objects from inline YAML or the "Effects" scene, triggers them by an event, a key or a direct
 * call, and then reads the state they leave behind. Some effects act inside the call and are
 * checked at once; the others need Step or Play in between. The fixture puts a counting motor and
 * a fake input into the setup, so rumbles can be counted and keys pressed without hardware.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"
#include "engine/device/haptics_device.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "game/core/scheduling/default_timer.h"
#include "game/core/variables/transforms.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/steering/adjust_by_delta_time_processor.h"
#include "game/running/effects/color_lerp.h"
#include "game/running/effects/effect_positions_controller.h"
#include "game/running/locations/continue_button_only_window.h"
#include "game/services/debug/actors_data.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {
namespace {

// Ignores both arguments of a rumble and counts the calls alone.
struct CountingMotor final : HapticsDevice {
    void Rumble(float, float) override { ++rumbles; }
    int rumbles = 0;
};

// A base class rather than fixture members: bases are built in the order listed and destroyed in
// reverse, so these devices exist before GameTest does and outlive it. The setup holds their plain
// addresses.
struct EffectDevices {
    CountingMotor motor;
    FakeInput input;
};

class EffectsTest : protected EffectDevices, public GameTest {
protected:
    EffectsTest() {
        setup.devices.haptics = &motor;
        setup.devices.input = &input;
    }
};

TEST_F(EffectsTest, TheTimerStopsAtItsTargetAndDragsShrinkWithLongFrames) {
    DefaultTimer timer;
    timer.SetTime(0.05f);
    // One frame of a thirtieth of a second sets the delta time for all that follows. Three
    // increases of it come to 0.1 s, twice the target of 0.05 s, so a share of exactly 1 shows
    // that the timer stops there.
    runtime->Frame(1.0f / 30, false);
    for (int i = 0; i < 3; ++i) timer.IncreaseTimer();
    EXPECT_EQ(timer.TimePercentage(), 1);
    EXPECT_TRUE(timer.CheckTimer());
    EXPECT_NEAR(AdjustByDeltaTimeProcessor().Process({1, 0}).x, 47, 0.1);
}

TEST_F(EffectsTest, ThingsMoveToTheFirstAnchorOfANameAndCompleteAtOnceWithoutOne) {
    const Ref<SceneObject> coin = Build(R"(
- {name: Coin}
- {name: Purse, at: [3, 0, 0], components: [Transforms]}
- {name: Purse, at: [9, 0, 0], components: [Transforms]})");
    int completed = 0;
    const Handler<> count{coin.Get(), [&] { ++completed; }};
    // No object has this name, so the handler runs inside the call and the count is 1 before any
    // frame is played.
    Transforms::MoveTo("Nowhere", coin->GetTransform(), 1, 0, Ease::Linear, count);
    EXPECT_EQ(completed, 1);
    Transforms::MoveTo("Purse", coin->GetTransform(), 0.2f, 0.1f, Ease::Linear, count);
    // The two times add up to 0.3 s, so 0.4 s is enough to arrive. The count is cumulative, and x
    // ends at 3 rather than 9 because the first Purse wins.
    Play(0.4f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(coin->GetTransform().Position().x, 3);
}

TEST_F(EffectsTest, AReusedEffectFollowsOnlyItsNewSources) {
    Build(R"(
- name: Beam
  components: [EffectPositionsController: {positionConstraint1: Start, positionConstraint2: End}]
  children: [{name: Start, components: [PositionConstraint]}, {name: End, components: [PositionConstraint]}]
- {name: A, at: [2, 0, 0]}
- {name: B, at: [6, 0, 0]})");
    const auto place = [](std::string_view name) { return Ref(FindObject(name)->GetTransform()); };
    Get<EffectPositionsController>("Beam")->SetSources(place("A"), place("B"));
    // The second call swaps the sources. A constraint that kept the earlier source at equal weight
    // would settle halfway, at 4, instead of at 6 or 2.
    Get<EffectPositionsController>("Beam")->SetSources(place("B"), place("A"));
    Step();
    EXPECT_EQ(place("Start")->Position().x, 6);
    EXPECT_EQ(place("End")->Position().x, 2);
}

TEST_F(EffectsTest, BusEventsPlaceParticlesAndAimACamera) {
    const Ref<SceneObject> rig = Build(R"(
- name: Rig
  components:
    - ParticleSystem
    - VirtualCamera
    - ParticleEmitterAtPosition: {particleSystemToEmit: ., worldSpaceEvent: Spark}
    - SetCameraTargetsEventListener: {eventName: Watch, virtualCamera: .})");
    // Listeners run inside RaiseEvent, so the position, the particle count and the camera target
    // can be read without a frame in between. The payload type is part of the call and differs
    // between the two events.
    EventManager::Instance()->RaiseEvent<Vec3>("Spark", {1, 2, 3});
    EXPECT_EQ(rig->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(rig->GetComponent<ParticleSystem>()->ParticleCount(), 1);

    const Ref<SceneObject> star = SceneObject::Create("Star");
    EventManager::Instance()->RaiseEvent<Ref<SceneObject>>("Watch", star);
    EXPECT_EQ(rig->GetComponent<VirtualCamera>()->Follow(), Ref(star->GetTransform()));
}

TEST_F(EffectsTest, DecorationsMoveAndPulseByGameTime) {
    Scenes::LoadNow("Effects");
    Time::SetScale(0.5f);
    // With the scale at a half, an effect that ran on unscaled time would turn and scroll too far
    // and rumble too often for the values below.
    Play(2);
    EXPECT_NEAR(FindObject("Mill")->GetTransform().EulerAngles().y, 60, 1);
    EXPECT_NEAR(Get<MeshRenderer>("Stream")->OwnMaterial().TextureOffset().y, 0.25f, 0.03f);
    EXPECT_EQ(motor.rumbles, 3);
}

TEST_F(EffectsTest, WaterDripsFromOneEventToTheOtherAndAColourFollowsAValue) {
    Scenes::LoadNow("Effects");
    const auto drips = Get<ParticleSystem>("Drips");
    EventManager::Instance()->RaiseEvent("Player/Effects/PlayWaterDripsPlayer");
    Play(0.5f);
    EXPECT_GT(drips->ParticleCount(), 0);
    EventManager::Instance()->RaiseEvent("Player/Effects/StopWaterDripsPlayer");
    // Drops already in the air get half a second to vanish; the event need not clear them at once.
    Play(0.5f);
    EXPECT_EQ(drips->ParticleCount(), 0);

    // The first entry fixes the pair type for the braces after it. A value inside the range passes
    // through as it is, 7 is held at 1 and -1 at 0.
    for (const auto& [value, red] : {std::pair{0.25f, 0.25f}, {7, 1}, {-1, 0}}) {
        Get<ColorLerp>("Lamp")->SetLerpState(value);
        EXPECT_FLOAT_EQ(Get<Image>("Lamp")->GetColor().r, red);
    }
}

TEST_F(EffectsTest, TheSpaceKeyTakesAPhotoOfTheAskedSize) {
    Scenes::LoadNow("Effects");
    // A frame without the key comes first, to show that loading the scene takes no photo by
    // itself.
    Step();
    EXPECT_FALSE(Get<SpriteRenderer>("Photo")->GetSprite());
    input.Press(Key::Space);
    Step();
    EXPECT_EQ(Get<SpriteRenderer>("Photo")->GetSprite().Size(), Vec2(64, 128));
}

TEST_F(EffectsTest, ARandomStateLeadsToEachOfItsListAndToNoOther) {
    AddFile("resources/Fidgets.yaml", R"(
- {name: Rest, AnimationClip: {loop: true}}
- name: Fidgeter
  AnimatorController:
    states:
      Rest: {}
      Choose: {clip: Rest, behaviours: [AnimatorRandomBehaviour: {statesNames: [Choose, Yawn, Wave]}]}
      Yawn: {clip: Rest}
      Wave: {clip: Rest})");
    const auto animator = Build("[{name: Idler, components: [Animator: {controller: Fidgets/Fidgeter}]}]")
                              ->GetComponent<Animator>();
    // A set drops repeats and sorts the names, hence the alphabetical order in the expectation.
    // Rest is not in the list of choices, so reaching it would fail the test.
    std::set<std::string> reached;
    // If the three choices are equally likely, a given one stays out of 30 tries about once in
    // 190,000 runs.
    for (int i = 0; i < 30; ++i) {
        animator->Play("Choose");
        Play(0.2f);
        reached.emplace(animator->CurrentState());
    }
    EXPECT_THAT(reached, testing::ElementsAre("Choose", "Wave", "Yawn"));
}

TEST_F(EffectsTest, SampleActorsAreReadWithTheirListsAndGroups) {
    // The first actor has only an id, which shows that weapons and group may be left out.
    AddFile("resources/Cast.yaml",
            "ActorsData: {actors: [{id: a}, {id: b, weapons: [bow, axe], actorGroup: {param3: 7}}]}");
    const ActorData& second = Resources::Load<ActorsData>("Cast")->actors.at(1);
    EXPECT_THAT(second.weapons, testing::ElementsAre("bow", "axe"));
    EXPECT_EQ(second.actorGroup.param3, 7);
}

TEST_F(EffectsTest, EmittedCoinsAreCreditedAndShownUpToTheirLimit) {
    CurrencyController::Instance()->EmitCoins<Cash>(Vec3(0), 5000);
    CurrencyController::Instance()->EmitCoins("Cash", Vec2(100, 200), 350);
    Step();
    // The two bursts add 5350, so this total implies a wallet that held 1000 before them.
    EXPECT_EQ(CurrencyController::Instance()->GetCurrency<Cash>()->Current(), 6350);
    std::vector<int> shown;
    for (const auto coins : FindObjectsOfType<ParticleSystem>()) shown.push_back(coins->ParticleCount());
    // The first amount is over 14 times the second but shows only five times the particles,
    // because the number shown is limited while the credit is not.
    EXPECT_THAT(shown, testing::ElementsAre(15, 3));
    Play(1.5f);
    EXPECT_FALSE(FindObjectOfType<ParticleSystem>());
}

TEST_F(EffectsTest, TheContinueButtonGoesOnOnceForEachAsking) {
    Build(R"(
- name: Screen
  from: UI/Screen
  children:
    - name: Area/Windows
      children:
        - name: Continue
          rect: fill
          button: {}
          components: [CanvasGroup, ContinueButtonOnlyWindow: {buttonContinue: .}])");
    // CountRaises returns a reference to a running counter; a copy taken here would stay at its
    // first value.
    const int& continued = CountRaises("OnDefaultUIButtonPressed");
    SportsSO::Instance()->DisplayUIForGameOver();
    SportsSO::Instance()->DisplayUIForGameOver();
    EXPECT_TRUE(Get<ContinueButtonOnlyWindow>("Continue")->IsOpen());
    // Two askings are pending and each click answers one. A window that forgot the second asking
    // at the first click would give 1.
    for (int click = 0; click < 2; ++click) Get<Button>("Continue")->onClick.Invoke();
    EXPECT_EQ(continued, 2);
}

}  // namespace
}  // namespace game
