/*
 * Checks that saved progress survives a disk that fails and a process that is killed. The first
 * test saves a numbered version, saves the next one on a failing disk, then starts again and
 * accepts either version but no mixture within one store. It moves the failure one call further
 * each round until saving gets through untouched. The second test kills the real game at random
 * moments and compares the totals it printed across its runs.
 */
#include <csignal>

#include "game/core/saving/data_manager.h"
#include "game/core/saving/player_data.h"
#include "hardship/failing_disk.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace game {
namespace {

class SavingFaults : public EngineTest {
protected:
    /// A run from start to quit, which writes the saved file, the settings, their log and their good copy.
    void SaveVersion(int version) {
        Kill();
        Make<EventManager>();
        Make<DataManager>();
        // First and Last enclose a long filler, so a state written only in part shows up as two
        // different numbers. The filler changes its letter with the version: version 1 is all b.
        Stored().SetInt("First", version);
        Stored().SetString("Filler", std::string(9000, static_cast<char>('a' + version % 26)));
        Stored().SetInt("Last", version);
        PlayerData::Instance().score = PlayerData::Instance().selectedSkinID = version;
        runtime->Quit();
        runtime.reset();
    }
};

TEST_F(SavingFaults, LeaveTheOldStateOrTheNewAndAreReported) {
    using enum FailingDisk::Fault;
    int version = 0;
    for (const auto fault : {Full, ReadOnly, Sync, Rename}) {
        int successes = 0;
        // Each round lets one more call succeed, so every call the fault concerns gets its turn as
        // the first to fail. The loop ends with the first round in which none failed.
        for (bool hasFailed = true; hasFailed; ++successes) {
            SCOPED_TRACE(fmt::format("{} after {}", EnumName(fault), successes));
            const int old = ++version;
            SaveVersion(old);
            logged.clear();
            {
                // The block ends before anything is read back, so the restart below has a working
                // disk.
                const FailingDisk disk(fault, successes);
                SaveVersion(++version);
                hasFailed = FailingDisk::HasFailed();
            }
            const bool wasReported = !TakeErrors().empty() || !logged.empty();

            Kill();
            const int settings = Stored().GetInt("First"), file = PlayerData::Instance().score;
            // The settings and the saved file are separate stores: one may be new while the other
            // is still old.
            EXPECT_THAT((std::array{settings, file}), testing::Each(testing::AnyOf(old, version)));
            EXPECT_EQ(Stored().GetInt("Last"), settings);
            EXPECT_EQ(PlayerData::Instance().selectedSkinID, file);
            // Silence is allowed only if both stores hold the new version.
            EXPECT_TRUE(wasReported || (settings == version && file == version));
        }
        // The count equals the number of rounds, the last of which had no failure, so more than 2
        // means at least two failures.
        EXPECT_GT(successes, 2) << EnumName(fault) << " hardly came into play";
    }
}

/// scripts/soak repeats this.
TEST_F(SavingFaults, AProcessKilledInMidPlayStartsAgainWithItsLastFlush) {
    constexpr int Kills = 4;
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").replace_filename("legwork-drive");
    const auto folder = setup.dataFolder / "played", script = setup.dataFolder / "script";
    // Going to the background flushes, so every line that is printed is on the disk.
    std::string text = "print stored CashTotal\n";
    // Far more than is played before the kill, so the game is still running when the signal comes.
    for (int i = 0; i < 5000; ++i) text += "autoplay 1\nbackground\nprint stored CashTotal\n";
    ReplaceFile(script, text);

    RandomSource random(testing::UnitTest::GetInstance()->random_seed());
    int flushed = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        ChildProcess game({drive, "--data-dir", folder, script},
                          setup.dataFolder / fmt::format("output{}", kill));
        const int lines = random.Range(2, 60);
        ASSERT_TRUE(Eventually([&] { return std::ranges::count(game.Output(), '\n') >= lines; }))
            << game.Output();
        game.Signal(SIGKILL);
        game.Wait();

        std::istringstream output(game.Output());
        for (std::string line; std::getline(output, line);) {
            ASSERT_THAT(line, testing::MatchesRegex("[0-9]*"));
            // An empty line is printed while no total has been stored yet.
            const int total = line.empty() ? 0 : std::stoi(line);
            // The last total carries over from one process to the next, so the first line after a
            // kill must be no less than the last one before it.
            ASSERT_GE(total, std::exchange(flushed, total));
        }
    }
    EXPECT_GT(flushed, 0);
}

}  // namespace
}  // namespace game
