/*
 * Runs the `legwork-drive` program on short scripts through a shell, and judges it by its exit
 * status and its printed text. `Drive` starts a new process for each script. The tests cover the
 * messages for bad lines, taps, stored settings, repeatable runs, whole races and frame lengths.
 */
#include <cstdio>

#include "engine/runtime/runtime.h"

namespace {

using testing::HasSubstr;

// What a run left behind: `held` is true only if the program exited with 0.
struct Outcome {
    bool held = false;
    std::string output;
};

/// Runs the real program, with both of its outputs together.
Outcome Drive(std::string_view script, std::string_view options = "") {
    // The program is expected in the same folder as the running test executable.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("legwork-drive");
    // The script arrives on standard input. The quotes around END keep the shell from expanding
    // `$` or backquotes in it, and a script line that is just END would cut it short.
    const std::string command =
        fmt::format("'{}' {} - 2>&1 <<'END'\n{}\nEND", program.string(), options, script);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // An int, not a char, so that a byte of 255 cannot be taken for the end of the output.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        outcome.output += static_cast<char>(character);
    outcome.held = pclose(pipe) == 0;
    return outcome;
}

TEST(Drive, AFailureNamesItsLine) {
    // Some of these fail while the script is read, such as "wait soon", others only when the line
    // is played, such as "tap Nothing". Both kinds have to name the line.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "there is no command"},
        {"wait soon", "is not a number"},
        {"wait 1 2", "one word too many"},
        {"tap \"BUY", "not closed"},
        {"store int Cash 1.5", "not an int"},
        {"expect objects ~ 1", "not a comparison"},
        {"expect text Amount > 2450", "found \"2450\""},
        {"expect stored Absent < 1", "found \"\""},
        {"until scene = Elsewhere 0.1", "found \"Showcase\""},
        {"tap Nothing", "nothing active"},
        {"tap Row6", "cannot be seen"},
        {"expect apart Row6 Buy = 1", "\"Row6\" cannot be seen"},
        {"load Nowhere", "Nowhere"},
        {"print race place", "no race has begun"},
        {"steer 1 carefully", "sloppy or nothing"},
        {"frame 0", "a frame lasts more than 0 s"},
        {"frame 1.5", "at most 1 s"},
    };
    for (const auto& [line, problem] : cases) {
        // The comment and the blank line are there to be counted: the bad line is the third of the
        // text, though only the second command.
        const Outcome outcome = Drive(fmt::format("load Showcase # a comment\n\n{}", line));
        EXPECT_FALSE(outcome.held) << line;
        EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("line 3: "), HasSubstr(problem)));
    }
}

TEST(Drive, DoesNotTapWhatAPlayerCouldNot) {
    EXPECT_TRUE(Drive("load Showcase\ntap Jogger").held);
    EXPECT_THAT(Drive("load Showcase\ntap BehindThePanel").output, HasSubstr("lets a press go to Canvas/"));
    // Once Fade has been tapped, Buy is refused, so the check looks at the screen as it is at that
    // moment.
    EXPECT_THAT(Drive("load Showcase\ntap Fade\ntap Buy").output, HasSubstr("Buy cannot be seen"));
}

TEST(Drive, StoredSettingsAreWrittenAsTheyStandAndOutliveAKill) {
    const Outcome outcome = Drive(R"(store string Board ["a b", "#c"]
        store float Speed 0.1
        kill
        expect stored Speed >= 0.10
        print stored Board
        print stored Absent)");
    EXPECT_TRUE(outcome.held);
    // The first newline ends the line of Board. The second is the whole line printed for Absent,
    // which has no value.
    EXPECT_THAT(outcome.output, testing::EndsWith("[\"a b\", \"#c\"]\n\n"));
}

TEST(Drive, TheSeedDecidesTheRunAndLookingChangesNothing) {
    // `look` sits between two stretches of random play, so if it disturbed the game or the random
    // sequence, the second stretch would lead to another digest.
    const auto digest = [](int seed, std::string_view look) {
        const Outcome outcome =
            Drive(fmt::format("load Showcase\nmonkey 3\n{}\nmonkey 3\nprint digest", look),
                  fmt::format("--seed {}", seed));
        EXPECT_TRUE(outcome.held) << outcome.output;
        return outcome.output;
    };
    EXPECT_EQ(digest(1, ""), digest(1, "shot /dev/null"));
    EXPECT_NE(digest(1, ""), digest(2, ""));
}

// Waits up to 10 s for the countdown to open, then up to 6 s for it to close. The text ends with a
// newline, so a caller can add its next command directly.
constexpr std::string_view ToTheStart = R"(store int RaceTrack 0
    load Race-New
    until open CountdownWindow = 1 10
    until open CountdownWindow = 0 6
)";

TEST(Drive, WatchesARaceToTheLastRival) {
    // `steer` plays the player's race, then `rivals` lets the others finish. The output is three
    // lines: place, time and slowest time.
    const auto race = [](std::string_view sloppy) {
        const Outcome outcome = Drive(fmt::format(R"(store int LegLevel 30
            {}
            steer 60 {}
            expect race over = 1
            rivals 120
            expect race running = 0
            print race place
            print race time
            print race slowest)",
                                                  ToTheStart, sloppy));
        EXPECT_TRUE(outcome.held) << outcome.output;
        return outcome.output;
    };
    const std::string clean = race("");
    float time = 0;
    float slowest = 0;
    // The 1 in the format is the place: with any other place nothing matches, and the count is not
    // 2.
    EXPECT_EQ(std::sscanf(clean.c_str(), "1\n%f\n%f", &time, &slowest), 2) << clean;
    // Legs far better than the track's leave the rivals behind.
    EXPECT_THAT(time, testing::AllOf(testing::Gt(15), testing::Lt(45)));
    // The slowest finished after the player, so the race did go on after the player's own finish.
    EXPECT_GT(slowest, time);

    EXPECT_EQ(race("sloppy"), race("sloppy")) << "a sloppy line comes from the seed";
}

TEST(Drive, CountsTheThrowsOfOneObstacleInARow) {
    // Unsteered, the player runs into the first hurdle again and again.
    const Outcome outcome =
        Drive(fmt::format("{}wait 15\nexpect race over = 0\nexpect race repeats >= 4", ToTheStart));
    EXPECT_TRUE(outcome.held) << outcome.output;
}

TEST(Drive, PlaysFramesAsLongAsItIsTold) {
    // At 0.25 s a frame, 2 s are 8 frames, each counted as 0.1 s: 0.80. At 0.05 s, 1 s is 20
    // frames counted in full, which brings the time to 1.80.
    const Outcome outcome = Drive(fmt::format(R"({}print race time
        frame 0.25
        wait 2
        print race time
        frame 0.05
        wait 1
        print race time)",
                                              ToTheStart));
    EXPECT_TRUE(outcome.held) << outcome.output;
    // The game counts a frame longer than a tenth of a second as a tenth.
    EXPECT_THAT(outcome.output, testing::EndsWith("0.00\n0.80\n1.80\n"));
}

}  // namespace
