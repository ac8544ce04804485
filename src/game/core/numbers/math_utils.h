#pragma once

#include <vector>

namespace game {

struct MathUtils {
    /// Splits 100 percent into `quantity` steps of whole fives, the larger ones last, and sums up the
    /// first `item` steps and all but the last of those.
    static std::vector<int> CalculateSharePercentages(int quantity, int item, int& accumulatedShare,
                                                      int& sumUntilPrevious);
    /// The nearest multiple of `value`, and never less than `value`. A `value` of 0 leaves the amount as it
    /// is.
    static int RoundToValue(int currency, float value);
};

}  // namespace game
