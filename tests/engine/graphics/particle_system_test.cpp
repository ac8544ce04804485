/*
 * Runs particle effects for set times and checks how many particles live, when an effect counts as
 * over and what it leaves untouched.
 */
#include "engine/graphics/particles/particle_system.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTimeUpToTheLimit) {
    const auto effect = Build(R"(
- name: Effect
  components:
    - ParticleSystem: {rate: 10, bursts: [5, {time: 0.7, count: 20}], looping: true, lifetime: 9, maxParticles: 60}
)")
                            ->GetComponent<ParticleSystem>();

    // The rate gives 5 whole particles in 0.55 s, beside the first burst of 5. By 1.05 s it has
    // given 10, the burst of 20 has fired, and the loop has begun again with another 5. The
    // lifetime of 9 outlasts the test, so none expire.
    Play(0.55f);
    EXPECT_EQ(effect->ParticleCount(), 5 + 5);
    Play(0.5f);
    EXPECT_EQ(effect->ParticleCount(), 10 + 5 + 20 + 5);
    Play(2);
    EXPECT_EQ(effect->ParticleCount(), 60);

    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
    effect->Clear();
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleSystemTest, TheStopActionWaitsForTheEffectsBelowEveryTime) {
    const auto top = Build(R"(
- name: Effect
  components: [ParticleSystem: {bursts: 1, duration: 0.1, lifetime: 0.2, stopAction: Disable}]
  children:
    - {name: Smoke, components: [ParticleSystem: {bursts: 1, duration: 0.1, lifetime: 1}]}
)");
    // The top's own particles are gone after about 0.3 s, but Smoke lives for 1 s. The second
    // round shows that switching the object on again restarts the wait.
    for (int round = 0; round < 2; ++round) {
        top->SetActive(true);
        Play(0.9f);
        EXPECT_TRUE(top->ActiveSelf());
        Play(0.2f);
        EXPECT_FALSE(top->ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheGamesRandomNumbersAlone) {
    // This is a copy, so its next bits equal the game's only if nothing has drawn from the game's
    // source in between.
    RandomSource untouched = Random();
    Build("- {name: Effect, components: [ParticleSystem: {rate: 100, speed: [1, 5]}]}");
    Play(0.5f);

    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace engine
