/*
 * Reads a script line from left to right and compares values with what it expects. `_at` marks how
 * far a `Line` has been read, and each reading method moves it on, so calls must follow the order
 * of the words. A `Comparison` takes its two words from the line when it is built and can then be
 * tested against many values.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <charconv>
#include <compare>

namespace drive {

namespace {

using Order = std::partial_ordering;

constexpr std::string_view Spaces = " \t";

const std::map<std::string_view, bool (*)(Order)> Operators{
    {"=", [](Order order) { return std::is_eq(order); }},
    {"!=", [](Order order) { return std::is_neq(order); }},
    {"<", [](Order order) { return std::is_lt(order); }},
    {"<=", [](Order order) { return std::is_lteq(order); }},
    {">", [](Order order) { return std::is_gt(order); }},
    {">=", [](Order order) { return std::is_gteq(order); }},
};

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12m" is none; `from_chars` also reads "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

void Line::SkipSpaces() {
    // Past the last word the search gives `npos`, which is cut to the length so that `_at` stays a
    // valid position.
    _at = std::min(_text.find_first_not_of(Spaces, _at), _text.size());
}

bool Line::AtEnd() {
    SkipSpaces();
    return _at == _text.size() || _text[_at] == '#';
}

std::string Line::Word() {
    if (AtEnd()) throw Failure("the line ends too soon");

    const bool quoted = _text[_at] == '"';
    // `quoted` counts as 1 or 0, to step over each quote. In `tap "Buy leg"` the word starts at 5,
    // ends at 12, and reading goes on at 13.
    const std::size_t begin = _at + quoted;
    const std::size_t end = _text.find_first_of(quoted ? "\"" : Spaces, begin);
    if (quoted && end == std::string::npos) throw Failure("a quote is not closed");
    _at = std::min(end, _text.size()) + quoted;
    return _text.substr(begin, end - begin);
}

double Line::Number() {
    const std::string word = Word();
    const auto number = ToNumber(word);
    if (!number) throw Failure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

double Line::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw Failure("a duration cannot be negative");
    return seconds;
}

std::string Line::Rest() {
    SkipSpaces();
    // A `#` is not treated as a comment here. Everything is used up, so `Finish` then passes.
    return _text.substr(std::exchange(_at, _text.size()));
}

void Line::Finish() {
    if (!AtEnd()) throw Failure(fmt::format("\"{}\" is one word too many", Word()));
}

// The members are declared in this order, so the operator is read before the expected word.
Comparison::Comparison(Line& line) : _operator(line.Word()), _expected(line.Word()) {
    if (!Operators.contains(_operator)) throw Failure(fmt::format("\"{}\" is not a comparison", _operator));
}

bool Comparison::HoldsFor(const std::string& value) const {
    // A number may have its unit after it, and be written as a rank: #12,345.
    std::string digits = value.substr(0, value.find(' '));
    // "#12,345 m" becomes 12345. Only the value is trimmed this way, not the expected text.
    std::erase_if(digits, [](char letter) { return letter == '#' || letter == ','; });
    const auto left = ToNumber(digits);
    const auto right = ToNumber(_expected);
    // Texts that differ are unordered, so only `!=` holds for them; equal ones also satisfy `<=`
    // and `>=`.
    const Order asTexts = value == _expected ? Order::equivalent : Order::unordered;
    return Operators.at(_operator)(left && right ? *left <=> *right : asTexts);
}

std::string Comparison::ToText() const {
    return fmt::format("{} \"{}\"", _operator, _expected);
}

}  // namespace drive
