/*
 * Turns amounts into short texts and places into ordinals. The short forms come from tables, and
 * Shorten takes the first row that the amount reaches, so the rows must run from the largest
 * threshold to the smallest. Amounts below the last row, negative ones among them, are shown
 * without a suffix.
 */
#include "game/core/numbers/string_extensions.h"

#include "engine/text/format.h"
#include "game/game.h"

namespace game {
namespace {

/// How the amounts from some size on are shown. Where `subtract` is half a unit of the last digit,
/// the text is cut down rather than rounded; the other amounts are what players have come to know.
struct ShortForm {
    std::int64_t from;
    std::int64_t subtract;
    std::string_view format;
};

// A comma before the decimal point divides by a thousand, so 1,999 less 5 is 1,994 and comes out
// as 1.99K; without the subtraction it would round to 2K.
constexpr ShortForm WholeForms[] = {
    {1'000'000'000, 5'000'000, "{0:#,,,.#}B"},
    {100'000'000, 500'000, "{0:#,,.}M"},
    {10'000'000, 50'000, "{0:#,,.#}M"},
    {1'000'000, 5'000, "{0:#,,.##}M"},
    {100'000, 500, "{0:#,.}K"},
    {10'000, 50, "{0:#,.#}K"},
    {1'000, 5, "{0:#,.##}K"},
};

// Ends at ten thousand, so 9999.5 reaches no row and still shows in full with its two decimals.
constexpr ShortForm FloatForms[] = {
    {1'000'000'000, 5'000'000, "{0:#,,,.##}B"},
    WholeForms[1],
    WholeForms[2],
    WholeForms[3],
    WholeForms[4],
    WholeForms[5],
};

constexpr ShortForm FourDigitForms[] = {
    {10'000'000'000, 50'000'000, "{0:#,,,.}B"},
    {1'000'000'000, 5'000'000, "{0:#,,.}M"},
    {100'000'000, 500'000, "{0:#,,.}M"},
    {10'000'000, 50'000, "{0:#,,.}M"},
    {1'000'000, 5'000, "{0:#,.}K"},
    {100'000, 500, "{0:#,.}K"},
    {10'000, 50, "{0:#,.}K"},
};

template <class Number>
std::string Shorten(Number n, std::span<const ShortForm> forms, std::string_view smallPattern = {}) {
    for (const ShortForm& form : forms) {
        if (n >= static_cast<Number>(form.from))
            return Format(form.format, n - static_cast<Number>(form.subtract));
    }
    return FormatValue(n, smallPattern);
}

}  // namespace

std::string StringExtensions::FormatNumber(std::int64_t n) {
    return Shorten(n, WholeForms);
}

std::string StringExtensions::FormatNumber(float n) {
    return Shorten(n, FloatForms, "F2");
}

std::string StringExtensions::FormatNumberOver10K(std::int64_t n) {
    return Shorten(n, FourDigitForms);
}

std::string StringExtensions::FormatNumberOverTenMillion(std::int64_t n) {
    return n < 10'000'000 ? FormatValue(n, "##,###,###") : FormatNumber(n);
}

std::string StringExtensions::FormatToOrdinalString(int number) {
    return std::to_string(number).append(OrdinalSuffix(number));
}

std::string_view StringExtensions::OrdinalSuffix(int number) {
    // 11 to 13 take "th" whatever their last digit, in every hundred: 111 gives "th", but 121
    // gives "st".
    const bool isTeen = number % 100 >= 11 && number % 100 <= 13;
    const int last = isTeen ? 0 : number % 10;
    return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

}  // namespace game
