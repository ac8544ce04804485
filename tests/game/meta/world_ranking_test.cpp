/*
 * Checks the made-up world ranking, both as a list and in its window. The list tests store a
 * player total and a cup count, build a manager and catch the list that it publishes through an
 * event. The window test counts the same event to see when a rebuild happens.
 */
#include "game/economy/legs/leg_level_badge_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/world_ranking/word_wide_leaderboard_window.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using LeaderboardEntry = FakeLeaderboardManager::LeaderboardEntry;

class WorldRankingTest : public GameTest {
protected:
    /// The list of a manager with the default settings, but for those given.
    FakeLeaderboardManager::Entries ListFor(int storedTotal, int cups, const std::string& settings = "") {
        Stored().SetInt("TotalPlayers", storedTotal);
        Stored().SetInt("Cups", cups);
        // Recording starts before the manager is built, because the list is published within its
        // first frames and would be missed otherwise.
        const auto lists = Record<FakeLeaderboardManager::Entries>(events::OnWorldWideLeaderboardInfo);
        Build("- {name: World, components: [FakeLeaderboardManager: {" + settings + "}]}")->SetName("Built");
        Step(3);
        FindObject("Built")->Destroy();
        Step();
        // Throws if no list was published. The list is held through a handle, so it can still be
        // read after its manager is destroyed.
        return lists->at(0);
    }
    static const LeaderboardEntry& PlayerOf(const FakeLeaderboardManager::Entries& list) {
        // The result is dereferenced unchecked, so the list must contain the player.
        return *std::ranges::find(*list, true, &LeaderboardEntry::isPlayer);
    }
};

TEST_F(WorldRankingTest, TheListIsInOrderAroundThePlayerAndItsLevelsFall) {
    Stored().SetInt("LegLevel", 12);
    const auto list = ListFor(20000, 5000);
    const int total = Stored().GetInt("TotalPlayers");
    // The manager adds at least 5000 and fewer than 10000 to the stored 20000 and saves the sum.
    // The list has one entry more, for the player.
    EXPECT_THAT(total, testing::AllOf(testing::Ge(25000), testing::Lt(30000)));
    ASSERT_EQ(std::ssize(*list), total + 1);
    EXPECT_TRUE(std::ranges::is_sorted(*list, std::greater(), &LeaderboardEntry::Trophies));
    EXPECT_EQ(std::ranges::count(*list, true, &LeaderboardEntry::isPlayer), 1);
    EXPECT_EQ(list->back().Rank, total + 1);

    const LeaderboardEntry& player = PlayerOf(list);
    EXPECT_NEAR(player.Rank, total / 2, 12);
    EXPECT_EQ(player.Trophies, 5000);
    EXPECT_GE(list->front().Level, 29);
    // Ranks count from 1 and indexes from 0, so the entry just above the player is at Rank - 2.
    EXPECT_NEAR(list->at(player.Rank - 2).Level, 12, 1);
    EXPECT_NEAR(list->back().Level, 6, 1);

    // The steps are 0 to 3: a quarter of those above tie with the player, and the best is nearly 3 a place
    // ahead.
    const auto ties =
        std::ranges::count(list->begin(), list->begin() + player.Rank, 5000, &LeaderboardEntry::Trophies);
    EXPECT_NEAR(ties, player.Rank / 4.0, player.Rank / 40.0);
    EXPECT_NEAR(list->front().Trophies, 5000 + 3 * player.Rank, 150);
}

TEST_F(WorldRankingTest, ThePlayerInFirstPlaceHasTheBadgeOfTheirOwnLevel) {
    Stored().SetInt("LegLevel", 14);
    // No count can exceed the largest int, so the player has to come first, and their badge comes
    // from the worn level of 14.
    const auto list = ListFor(0, std::numeric_limits<int>::max());
    EXPECT_TRUE(list->front().isPlayer);
    EXPECT_EQ(*list->front().LevelBadge, LegLevelBadgeData::Instance()->GetBadge(14));
}

TEST_F(WorldRankingTest, AStoredTotalOutOfRangeIsClampedAndTheLargestListStaysSmall) {
    // With nothing added, the negative total counts as zero and the player is alone in the list.
    EXPECT_EQ(ListFor(-50000, 0, "minFakeTotalPlayerAdd: 0, maxFakeTotalPlayerAdd: 0")->size(), 1u);

    const auto list = ListFor(std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(list->size(), 300001u);
    EXPECT_GE(PlayerOf(list).Rank, 299990);
    // Ordering takes three counters and a number for each entry on top of this.
    EXPECT_LT(list->capacity() * (sizeof(LeaderboardEntry) + 3 + sizeof(int)), 16'000'000u);
}

TEST_F(WorldRankingTest, ItIsRebuiltOnOpeningAfterAChangeButNeverWhileOpen) {
    Scenes::LoadNow("Run");
    Play(0.5f);
    const auto window = WindowManager::Open<WordWideLeaderboardWindow>();
    Play(1);
    // Counting starts after the first opening, so the list built for that is left out.
    const int& rebuilds = CountRaises(events::OnWorldWideLeaderboardInfo);
    const auto reopen = [&] {
        window->Close();
        Play(1);
        window->Open();
        Play(1);
    };

    reopen();
    CurrencyController::Instance()->Add<Cups>(5);
    EventManager::Instance()->RaiseEvent(events::UpdateWorldWideLeaderboard);
    // The reopening came before any change, and the change came while the window was open; neither
    // may cause a rebuild. The next opening does.
    EXPECT_EQ(rebuilds, 0);
    reopen();
    EXPECT_EQ(rebuilds, 1);
}

}  // namespace
}  // namespace game
