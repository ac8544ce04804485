#include "drive/script.h"

#include <charconv>

namespace drive {

namespace {
constexpr std::string_view Spaces = " \t\r";
}

void Line::SkipSpaces() {
    _at = std::min(_text.find_first_not_of(Spaces, _at), _text.size());
}

bool Line::AtEnd() {
    SkipSpaces();
    return _at == _text.size() || _text[_at] == '#';
}

std::string Line::Word() {
    if (AtEnd()) throw Failure("the line ends too soon");

    const bool quoted = _text[_at] == '"';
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
    return _text.substr(std::exchange(_at, _text.size()));
}

void Line::Finish() {
    if (!AtEnd()) throw Failure(fmt::format("\"{}\" is one word too many", Word()));
}

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool Holds(const std::string& actual, std::string_view comparison, const std::string& expected) {
    const auto left = ToNumber(actual);
    const auto right = ToNumber(expected);
    const std::partial_ordering order = left && right        ? *left <=> *right
                                        : actual == expected ? std::partial_ordering::equivalent
                                                             : std::partial_ordering::unordered;
    if (comparison == "=") return std::is_eq(order);
    if (comparison == "!=") return std::is_neq(order);
    if (comparison == "<") return std::is_lt(order);
    if (comparison == "<=") return std::is_lteq(order);
    if (comparison == ">") return std::is_gt(order);
    if (comparison == ">=") return std::is_gteq(order);
    throw Failure(fmt::format("\"{}\" is not a comparison", comparison));
}

}  // namespace drive
