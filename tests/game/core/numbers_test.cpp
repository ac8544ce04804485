#include "game/core/collections/array_extensions.h"
#include "game/core/collections/list_extensions.h"
#include "game/core/collections/random_picks.h"
#include "game/core/numbers/math_utils.h"
#include "game/core/numbers/string_extensions.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Cases = std::vector<std::pair<std::int64_t, std::string>>;

TEST(Amounts, AreShortenedByTheirTables) {
    for (const auto& [n, text] : Cases{{-5000, "-5000"},
                                       {999, "999"},
                                       {1004, "1K"},
                                       {1999, "1.99K"},
                                       {99'999, "99.9K"},
                                       {999'999, "999K"},
                                       {12'345'678, "12.3M"},
                                       {1'940'000'000, "1.9B"},
                                       {1'960'000'000, "2B"}}) {
        EXPECT_EQ(StringExtensions::FormatNumber(n), text);
    }
    for (const auto& [n, text] : Cases{{9999, "9999"},
                                       {10'999, "11K"},
                                       {2'500'000, "2495K"},
                                       {12'345'678, "12M"},
                                       {1'500'000'000, "1495M"},
                                       {12'000'000'000, "12B"}}) {
        EXPECT_EQ(StringExtensions::FormatNumberOver10K(n), text);
    }
    for (const auto& [n, text] : Cases{{0, ""}, {1'234'567, "1,234,567"}, {10'000'000, "10M"}}) {
        EXPECT_EQ(StringExtensions::FormatNumberOverTenMillion(n), text);
    }
    for (const auto& [n, text] :
         Cases{{-1, "-1th"}, {1, "1st"}, {12, "12th"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}}) {
        EXPECT_EQ(StringExtensions::FormatToOrdinalString(static_cast<int>(n)), text);
    }
    EXPECT_EQ(StringExtensions::FormatNumber(9999.5f), "9999.50");
    EXPECT_EQ(StringExtensions::FormatNumber(12345.0f), "12.3K");
}

TEST(Amounts, SharesAreWholeFivesAndRewardsRoundMultiples) {
    int now = 0, before = 0;
    EXPECT_THAT(MathUtils::CalculateSharePercentages(3, 2, now, before), ElementsAre(30, 35, 35));
    EXPECT_EQ(std::pair(now, before), std::pair(65, 30));
    MathUtils::CalculateSharePercentages(25, 99, now, before);
    EXPECT_EQ(std::pair(now, before), std::pair(100, 95));

    EXPECT_EQ(MathUtils::RoundToValue(0, 100), 100);
    EXPECT_EQ(MathUtils::RoundToValue(1250, 100), 1200);
    EXPECT_EQ(MathUtils::RoundToValue(1350, 100), 1400);
}

using Collections = EngineTest;

TEST_F(Collections, PicksRespectBandsAndExclusions) {
    const std::vector items{1, 2, 3, 4};
    EXPECT_EQ(ListExtensions::GetItemByValue(items, 22, 5), 1);
    EXPECT_EQ(ListExtensions::GetItemByValue(items, 22, 6), 2);
    EXPECT_EQ(ListExtensions::GetItemByValue(items, 22, 99), 4);
    EXPECT_THROW(ListExtensions::GetItemByValue(items, 22, 0), std::invalid_argument);

    std::set<int> picked;
    for (int i = 0; i < 100; ++i) picked.insert(Extensions::PickRandom(items, 3));
    EXPECT_THAT(picked, ElementsAre(1, 2, 4));
    EXPECT_THROW(Extensions::PickRandom(std::vector{3}, 3), std::invalid_argument);

    std::vector<int> visited;
    ArrayExtensions::ForEach({2, 3},
                             [&](const std::vector<int>& at) { visited.push_back(at[0] * 10 + at[1]); });
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 10, 11, 12));
}

}  // namespace
}  // namespace game
