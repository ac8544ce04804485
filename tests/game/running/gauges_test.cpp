/*
 * Checks three gauges that follow a run: the treadmill belt, the time scale raised by taps, and
 * the stamina bar. Each test builds one component from YAML, feeds it through an event, a call or
 * a currency, and reads the value after some frames, since easing and catching up take time.
 */
#include "engine/graphics/surfaces/material.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/running/hud/stamina_bar_controller.h"
#include "game/running/speed/treadmill_speed.h"
#include "game/ui/tapping/game_speed_base.h"
#include "support/game_test.h"

namespace game {
namespace {

using GaugesTest = GameTest;

TEST_F(GaugesTest, TheBeltRunsAtTheSpeedOfThePlayersBand) {
    Build(R"(
- name: Belt
  model: {plane: [1, 2]}
  components:
    - TreadmillSpeed:
        meshRenderer: .
        states: [{id: a, runSpeed: 0, treadmillSpeed: 0.1}, {id: b, runSpeed: 5, treadmillSpeed: 0.2}, {id: c, runSpeed: 10, treadmillSpeed: 0.3}]
)");
    // The order of the pairs matters. A speed below the lowest band changes nothing, so -1 gives 0
    // at the start but keeps 0.2 after 9.99. A speed of 250 stays in the top band, and 9.99 is
    // still below the band that starts at 10.
    for (const auto& [speed, belt] :
         {std::pair{-1.0f, 0.0f}, {5, 0.2f}, {250, 0.3f}, {9.99f, 0.2f}, {-1, 0.2f}}) {
        EventManager::Instance()->RaiseEvent<float>(events::OnSetSpeedChangeDetected, speed);
        EXPECT_EQ(ThresholdState::Speed(), belt) << speed;
    }
    Play(1);
    // One second at 0.2 a second moves the texture by 0.2.
    EXPECT_NEAR(Get<MeshRenderer>("Belt")->OwnMaterial().TextureOffset().y, 0.2f, 0.01f);
    ThresholdState::Stop();
    // Stopping is gradual, so the belt gets a little over a second to come to rest.
    Play(1.1f);
    EXPECT_EQ(ThresholdState::Speed(), 0);
}

TEST_F(GaugesTest, AHeldTapRaisesTheTimeScaleOnceAndItEasesBack) {
    const auto shares = Record<float>(events::OnGameTapSpeedPercentChanged);
    const auto tapper = Build("- {name: Tapper, components: [GameSpeedBase: {tapTimeScaleIncrement: 1}]}")
                            ->GetComponent<GameSpeedBase>();
    tapper->MarkVirtualButtonDown();
    Step();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(shares->back(), 0.5f);
    // This tap comes while the scale is easing back and must not lift it to 2 again.
    tapper->MarkVirtualButtonDown();
    Step();
    EXPECT_LT(Time::Scale(), 2);
    Play(3);
    EXPECT_NEAR(Time::Scale(), 1, 0.001f);
}

TEST_F(GaugesTest, TheFrontOfAStaminaBarFollowsItsBackAndMarksTheMaximum) {
    const auto stamina = CurrencyController::Instance()->GetCurrency<Stamina>();
    stamina->SetCurrent(0);
    Build(R"(
- name: Bar
  components: [StaminaBarController: {barSlider: Front, barSliderBG: Back, currencyType: Stamina, fullColor: white}]
  children: [{name: Back, from: UI/Bar}, {name: Front, from: UI/Bar}]
)");
    const Slider& front = *Get<Slider>("Front");
    stamina->Add(stamina->Max());
    // The back fills first while the front still waits at 0; the front catches up in the second
    // 0.4 s and takes the full colour only then.
    Play(0.4f);
    EXPECT_EQ(Get<Slider>("Back")->NormalizedValue(), 1);
    EXPECT_EQ(front.Value(), 0);
    Play(0.4f);
    EXPECT_EQ(front.NormalizedValue(), 1);
    EXPECT_EQ(front.FillImage()->GetColor(), Color::White());
}

}  // namespace
}  // namespace game
