/*
 * Splits 100 percent into steps of five with running sums, and rounds amounts to multiples of a
 * value.
 */
#include "game/core/numbers/math_utils.h"

#include <numeric>

#include "game/game.h"

namespace game {

std::vector<int> MathUtils::CalculateSharePercentages(int quantity, int item, int& accumulatedShare,
                                                      int& sumUntilPrevious) {
    constexpr int Whole = 100, Unit = 5;
    if (quantity < 1) throw std::out_of_range("there must be at least one share");
    const int baseShare = Whole / quantity / Unit * Unit;
    std::vector<int> shares(quantity, baseShare);
    // The fives that rounding down left over go to the last shares: for 3 shares the base is 30,
    // 10 percent remain, and the result is 30, 35, 35.
    std::fill_n(shares.rbegin(), (Whole - quantity * baseShare) / Unit, baseShare + Unit);

    item = Clamp(item, 0, quantity);
    accumulatedShare = std::accumulate(shares.begin(), shares.begin() + item, 0);
    sumUntilPrevious = item < 2 ? 0 : accumulatedShare - shares[item - 1];
    return shares;
}

int MathUtils::RoundToValue(int currency, float value) {
    if (value == 0) return currency;
    // Under the default rounding mode halves go to the even multiple: 25 with a value of 10 gives
    // 20.
    return ToInt(std::max(std::nearbyint(static_cast<float>(currency) / value) * value, value));
}

}  // namespace game
