/*
 * Expands format strings with items such as "{0,8:pattern}". `FormatList` copies plain text and
 * passes what is between braces to `FormatItem`, which reads index, width and pattern, has
 * `FormatValue` choose the `FormatAs` for the argument's type, and pads the result. A malformed
 * format ends in a `FormatError` that quotes it. `RoundAtDecimals` stands apart and rounds a float
 * by its decimal digits.
 */
#include "engine/text/format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/number_format.h"

namespace engine {
namespace {

constexpr int MaxWidth = 1000;

[[noreturn]] void Fail(std::string_view format, std::string_view problem) {
    throw FormatError(fmt::format("Bad format \"{}\": {}", format, problem));
}

std::string FormatAs(std::string_view text, std::string_view) {
    return std::string(text);
}

// The sign is not written, so -90 seconds gives 00:01:30 just as 90 does. Hours wrap at 24: 90000
// seconds reads 01:00:00 unless the pattern also asks for days.
std::string FormatAs(TimeSpan span, std::string_view pattern) {
    constexpr double LongestSeconds = 1e15;
    constexpr std::size_t FractionDigits = 3;
    // Written as a negation so that NaN fails too. The limit keeps the milliseconds, at most 1e18,
    // within 64 bits.
    if (!(std::abs(span.seconds) < LongestSeconds)) Fail(pattern, "the time is out of range");
    if (pattern.empty()) pattern = R"(hh\:mm\:ss)";
    // Rounded once, before the split into fields, so that they agree: 59.9996 seconds becomes
    // 00:01:00, not 59 or 60 seconds.
    const std::int64_t milliseconds = std::llround(std::abs(span.seconds) * 1000);
    const std::int64_t seconds = milliseconds / 1000;

    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        if (TakeLiteral(rest, text)) continue;
        // The length of the run of one letter is the least number of digits; at the end of the
        // pattern the search finds nothing and the rest counts.
        const std::size_t count = std::min(rest.find_first_not_of(rest[0]), rest.size());
        switch (rest[0]) {
            case 'd': text += fmt::format("{:0{}}", seconds / 86400, count); break;
            case 'h': text += fmt::format("{:0{}}", seconds / 3600 % 24, count); break;
            case 'm': text += fmt::format("{:0{}}", seconds / 60 % 60, count); break;
            case 's': text += fmt::format("{:0{}}", seconds % 60, count); break;
            case 'f':
                // Digits are cut, not rounded, and zeros fill up beyond three: 250 ms gives "2"
                // for one `f` and "2500" for four.
                text += fmt::format("{:0{}}{:0<{}}", milliseconds % 1000, FractionDigits, "", count)
                            .substr(0, count);
                break;
            default: Fail(pattern, fmt::format("'{}' needs a backslash before it", rest[0]));
        }
        rest.remove_prefix(count);
    }
    return text;
}

template <class Number>
std::string FormatAs(Number number, std::string_view pattern) {
    return FormatDecimal(Decimal(number), pattern);
}

int ParseInteger(std::string_view digits, std::string_view format) {
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The number must fill the text to its end, so an empty text, a trailing space or an overflow
    // fails as well.
    if (error != std::errc() || end != digits.end()) Fail(format, "a number is expected between the braces");
    return number;
}

/// `item` is what stands between one pair of braces.
std::string FormatItem(std::string_view item, std::string_view format,
                       std::span<const FormatArgument> arguments) {
    // Split at the colon first, so that a comma in the pattern is not taken for the width:
    // "0,8:#,0" has width 8 and pattern "#,0".
    const std::string_view head = item.substr(0, item.find(':'));
    // Without a colon the start is held at the end of the item, since `substr` throws beyond it.
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const int index = ParseInteger(head.substr(0, comma), format);
    const int width = comma == head.npos ? 0 : ParseInteger(head.substr(comma + 1), format);
    if (index < 0 || index >= std::ssize(arguments))
        Fail(format, fmt::format("there is no argument {}", index));
    if (width < -MaxWidth || width > MaxWidth) Fail(format, "the width is too large");

    const std::string text = FormatValue(arguments[index], pattern);
    // A text longer than the width is kept whole. A negative width puts the padding after it: "ab"
    // at -5 gets three spaces behind.
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(width) - std::ssize(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::int64_t RoundAtDecimals(float number, int decimals) {
    if (std::isnan(number)) return 0;
    Decimal digits(number);
    // Moves the decimal point instead of multiplying, which would add a binary rounding error:
    // 1.234 at 2 decimals becomes 123.4, then 123.
    digits.point += decimals;
    digits.Round(0);
    // The result for infinity and for numbers too large; `from_chars` leaves it alone when 19
    // digits overflow. Its negation fits as well.
    std::int64_t whole = std::numeric_limits<std::int64_t>::max();
    if (digits.kind != Decimal::Kind::NotFinite &&
        digits.point <= std::numeric_limits<std::int64_t>::digits10 + 1) {
        const std::string text = digits.Whole(1);
        std::from_chars(text.data(), text.data() + text.size(), whole);
    }
    return digits.negative ? -whole : whole;
}

std::string FormatValue(const FormatArgument& argument, std::string_view pattern) {
    return std::visit([&](auto value) { return FormatAs(value, pattern); }, argument.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        // Tested before single braces, so that "{{0}}" gives "{0}" and not an item.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
        } else if (rest[0] == '{') {
            // The first closing brace ends the item, so a pattern cannot contain one.
            const std::size_t close = rest.find('}');
            if (close == rest.npos) Fail(format, "a brace is not closed");
            text += FormatItem(rest.substr(1, close - 1), format, arguments);
            rest.remove_prefix(close + 1);
        } else if (rest[0] == '}') {
            Fail(format, "a brace is not opened");
        } else {
            text += rest[0];
            rest.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace engine
