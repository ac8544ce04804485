/*
 * Checks number and time formatting against tables of patterns, values and expected texts, then
 * the rounding helper by itself, then formats that must be refused with an exception.
 */
#include "engine/text/format.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Format, WritesEachPattern) {
    // Halves round away from zero, and on the decimal digits: 2.675f is stored slightly below
    // 2.675 yet gives 2.68. A result of zero loses its minus sign. A comma just before the point
    // divides by 1000, so 995 becomes 0.995, rounds to 1.00 and drops its zeros. Times are cut,
    // not rounded: 89.9 s shows 01:29.
    const struct {
        const char* format;
        FormatArgument value;
        const char* expected;
    } cases[] = {
        {"{0}", 0, "0"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", 0.1f + 0.2f, "0.3"},
        {"{0}", 1200.0f, "1200"},
        {"{0}", -0.005, "-0.005"},
        {"{0:N1} km/h", 1234.56f, "1,234.6 km/h"},
        {"+ ${0:N0}", -123456, "+ $-123,456"},
        {"{0:N0}", 999.5f, "1,000"},
        {"{0:F0}", 2.5f, "3"},
        {"{0:F0}", 0.5f, "1"},
        {"{0:F0}", -0.04f, "0"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F}", 0.0f, "0.00"},
        {"{0:F1}", -INFINITY, "-Infinity"},
        {"{0:D2}", -7, "-07"},
        {"{0:P0}", 0.256f, "26 %"},
        {"{0:X2}", 11, "0B"},
        {"{0:.00} Miles", 0.25f, ".25 Miles"},
        {"{0:.00}", 12, "12.00"},
        {"{0:0.#}", 3.04f, "3"},
        {"{0:0.0#}", 0.05f, "0.05"},
        {"{0:00}", 5, "05"},
        {"{0:0%}", 0.5f, "50%"},
        {"{0:x0.0' #'}", 1.25f, "x1.3 #"},
        {"{0:#,.##}K", 995, "1K"},
        {"{0:#,.##}K", 1010, "1.01K"},
        {"{0:#,.}K", 2495000, "2495K"},
        {"{0:#,,,.#}B", 1935000000, "1.9B"},
        {"{0:##,###,###}", 1234567, "1,234,567"},
        {"{0:##,###,###}", 0, ""},
        {R"({0:mm\:ss})", TimeSpan{89.9}, "01:29"},
        {R"({0:d'd 'h\:mm\:ss\.f})", TimeSpan{90061.25}, "1d 1:01:01.2"},
        {"{{{0,4}|{0,-3}}}", "ab", "{  ab|ab }"},
    };
    for (const auto& [format, value, expected] : cases) EXPECT_EQ(Format(format, value), expected) << format;
    // Arguments may be used in any order, and a surplus one is ignored.
    EXPECT_EQ(Format("{1}/{0}", 1, std::string("two"), "unused"), "two/1");
}

TEST(Format, RoundsAtDecimalsAsThePatternsDo) {
    // The result counts units of the last kept decimal: 0.125 at 2 decimals is 12.5 hundredths,
    // hence 13. Negative decimals count larger units, so 1234.5 at -2 gives 12 hundreds. Too large
    // a number stops at the integer limit, and NaN gives 0.
    for (const auto& [number, decimals, whole] : {std::tuple{0.125f, 2, 13LL},
                                                  {0.145f, 2, 15LL},
                                                  {-2.5f, 0, -3LL},
                                                  {0.004f, 2, 0LL},
                                                  {1234.5f, -2, 12LL},
                                                  {3e38f, 2, INT64_MAX},
                                                  {NAN, 2, 0LL}}) {
        EXPECT_EQ(RoundAtDecimals(number, decimals), whole) << number;
    }
}

TEST(Format, RejectsABadFormat) {
    // One argument is passed, so index 1 is already out of range. D2 is refused because 1.5 is not
    // an integer.
    for (const char* format : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0", "{99999999999}", "{0,99999999}",
                               "{0:Q}", "{0:D2}", "{0:0\\}", "{0:0'}"}) {
        EXPECT_THROW(Format(format, 1.5f), FormatError) << format;
    }
    // A colon in a time pattern must be escaped, as in the table above.
    EXPECT_THROW(FormatValue(TimeSpan{1}, "mm:ss"), FormatError);
    EXPECT_THROW(FormatValue(TimeSpan{NAN}, "ss"), FormatError);
}

}  // namespace
}  // namespace engine
