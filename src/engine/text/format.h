// The one formatter for the format texts that designers and translators write. It always uses a point
// for decimals and a comma between groups, and rounds halves away from zero.
//
// A number's pattern is a letter with an optional count, or a picture of the result:
//
//   F2  1234.50     N1  1,234.5     D4  0042     P0  50 %     X2  0F     G  as with no pattern
//   0   a digit, or a zero          #   a digit, if it matters
//   ,   between digits groups them; just before the point it divides by 1,000
//   %   multiplies by 100           \x and 'text' are written as they stand
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A format text is malformed, or does not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A length of time to format. Its patterns are made of d, h, m and s (doubled for two digits) and one f
/// for each digit of the fraction, as in "mm\:ss". Every part is cut down, not rounded.
struct TimeSpan {
    double seconds = 0;
};

/// One value to format. It only points to a text, so it must not outlive the call.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(TimeSpan span) : value(span) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, TimeSpan, std::string_view> value;
};

/// One value by one pattern: `FormatValue(12.5f, "F0")` is "13". A text ignores the pattern.
std::string FormatValue(const FormatArgument& argument, std::string_view pattern = {});

/// `number` × 10^`decimals` to the nearest whole number, rounded as the patterns round: its shortest
/// decimal text, with halves away from zero. So 0.145f at 2 decimals is 15, where the binary value, a
/// little below 0.145, would give 14. Saturates; NaN is 0.
std::int64_t RoundAtDecimals(float number, int decimals);

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills each "{index[,width][:pattern]}"; "{{" and "}}" are braces. `Format("{0:N1} km/h", speed)`.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace engine
