/*
 * Plays a short tone through the mixer and judges the output by its loudest sample. No audio
 * device is involved: the test pulls the samples itself, so each call of Peak also moves playback
 * on by the time it asks for.
 */
#include "platform/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/synth.h"

namespace platform {
namespace {

using namespace engine;

class VoiceMixerTest : public testing::Test {
protected:
    float Peak(float seconds) {
        std::vector<Vec2> output(static_cast<size_t>(seconds * SampleRate));
        mixer.Mix(output);
        float peak = 0;
        // Only the first channel is looked at.
        for (const Vec2 frame : output) peak = std::max(peak, std::abs(frame.x));
        return peak;
    }

    // A voice may not be heard in the first samples after Play, so this pulls short pieces until
    // it is.
    void WaitUntilHeard() {
        while (Peak(0.01f) == 0) std::this_thread::yield();
    }

    VoiceMixer mixer;
    std::shared_ptr<const SoundRecipe> tone =
        std::make_shared<SoundRecipe>(SoundRecipe{{{Score::Parse("A4")}}, 1, 0.5f});
};

TEST_F(VoiceMixerTest, ASoundEndsByItselfAndSoonerAtAHigherPitch) {
    mixer.Play(1, tone, 0.5f, 2, false);
    WaitUntilHeard();
    // The recipe's 0.5 times the voice's 0.5.
    EXPECT_NEAR(Peak(0.4f), 0.25f, 0.01f);

    mixer.SetPaused(true);
    EXPECT_EQ(Peak(1), 0);
    mixer.SetPaused(false);
    // The second mixed during the pause was not taken from the sound, which goes on where it
    // stopped.
    EXPECT_GT(Peak(0.15f), 0);
    EXPECT_EQ(Peak(0.1f), 0);
}

TEST_F(VoiceMixerTest, ALoopGoesOnUntilStoppedAndThenFadesOut) {
    mixer.Play(1, tone, 1, 1, true);
    WaitUntilHeard();
    mixer.Adjust(1, 0.2f, 1);
    // Plays the loop on for a while before its level is measured: 0.5 times the adjusted 0.2 is
    // 0.1.
    Peak(2.5f);
    EXPECT_NEAR(Peak(0.1f), 0.1f, 0.01f);

    mixer.Stop(1);
    EXPECT_GT(Peak(0.02f), 0);
    EXPECT_EQ(Peak(0.1f), 0);
}

TEST_F(VoiceMixerTest, APileOfSoundsDoesNotClip) {
    for (VoiceId voice = 1; voice <= 100; ++voice) mixer.Play(voice, tone, 1, 1, false);
    WaitUntilHeard();
    // A hundred voices at 0.5 would add up to 50 if they were simply summed.
    EXPECT_NEAR(Peak(0.5f), 0.9f, 0.1f);
}

}  // namespace
}  // namespace platform
