/*
 * Checks the score parser and the synthesizer by numbers. Text is parsed into timed notes, and the
 * sound made from it is judged by its cycles, its loudest sample, its end and its length.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// These waves cross zero upwards once per cycle, so over one second the count is the pitch in
// hertz. The range must lie within the samples.
int RisingCrossings(const std::vector<Vec2>& samples, float from, float to) {
    int count = 0;
    for (int i = ToInt(from * SampleRate) + 1; i < ToInt(to * SampleRate); ++i) {
        count += samples[i - 1].x <= 0 && samples[i].x > 0;
    }
    return count;
}

TEST(Score, ReadsNotesChordsHoldsAndRests) {
    // The dash lengthens A4 to 2 steps, the bar takes none, and the rests fill steps 2 and 3. The
    // chord lasts from 4 to 6, and C#5 is step 7 at half loudness, which makes 8.
    const Score score = Score::Parse("A4 - | .*2 Bb3+220*3 C#5?");

    EXPECT_EQ(score.steps, 8);
    const Score::Note expected[] = {
        {0, 2, 440, 1}, {4, 3, 233.08f, 1}, {4, 3, 220, 1}, {7, 1, 554.37f, 0.5f}};
    ASSERT_EQ(score.notes.size(), std::size(expected));
    for (size_t i = 0; i < score.notes.size(); ++i) {
        EXPECT_EQ(score.notes[i].step, expected[i].step);
        EXPECT_EQ(score.notes[i].length, expected[i].length);
        EXPECT_NEAR(score.notes[i].hertz, expected[i].hertz, 0.01f);
        EXPECT_EQ(score.notes[i].loudness, expected[i].loudness);
    }
    for (const char* wrong : {"H4", "C", "C#", "C4*0", "C4*", "?", "C4++E4", "-5"}) {
        EXPECT_THROW(Score::Parse(wrong), std::invalid_argument) << wrong;
    }
}

TEST(Synth, PlaysEachNoteInTuneAndPeaksWhereAsked) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        const auto samples = Synthesize({{{Score::Parse("A4 . A5"), wave}}, 1, 0.25f});

        EXPECT_NEAR(RisingCrossings(samples, 0, 1), 440, 1);
        // The first tenth of the rest is left out, as A4 may still be fading there.
        EXPECT_EQ(RisingCrossings(samples, 1.1f, 2), 0);
        EXPECT_NEAR(RisingCrossings(samples, 2, 3), 880, 1);
        EXPECT_NEAR(std::ranges::max(samples, {}, [](Vec2 sample) { return sample.x; }).x, 0.25f, 0.01f);
        EXPECT_NEAR(samples.back().x, 0, 0.001f) << "a sound that ends off zero clicks";
    }
}

TEST(Synth, ALoopRepeatsItsShorterVoicesAndRingsOverItsSeam) {
    const SynthVoice beat{.notes = Score::Parse(". A4"), .release = 0.5f};
    const auto samples = Synthesize({{beat, {Score::Parse(".*4")}}, 1, 0.5f, true});

    ASSERT_EQ(samples.size(), 4u * SampleRate);
    // The four rests make the loop 4 steps long, so the beat of 2 plays twice, at 1 and 3. Its
    // last note rings on for 0.5 seconds at the start: 440 / 2 = 220 crossings.
    EXPECT_NEAR(RisingCrossings(samples, 3, 4), 440, 1);
    EXPECT_NEAR(RisingCrossings(samples, 0, 1), 220, 2);
}

}  // namespace
}  // namespace engine
