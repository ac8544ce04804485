#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Amounts and places as the screen shows them.
struct StringExtensions {
    /// 999, 1.99K, 99.9K, 999K, 1.5M, 1.9B.
    static std::string FormatNumber(std::int64_t n);
    static std::string FormatNumber(int n) { return FormatNumber(std::int64_t{n}); }
    /// 12.50, 9999.50, 12.3K, 1.25B.
    static std::string FormatNumber(float n);
    /// Up to four digits before a suffix: 9999, 12K, 2495K, 12M.
    static std::string FormatNumberOver10K(std::int64_t n);
    /// 1,234,567, and the short form from ten million on. 0 is the empty text.
    static std::string FormatNumberOverTenMillion(std::int64_t n);
    /// 1st, 2nd, 11th.
    static std::string FormatToOrdinalString(int number);
    static std::string_view OrdinalSuffix(int number);
};

}  // namespace game
