#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace drive {

/// A line of a script that could not be read or did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, taken word by word. A `#` at the start of a word begins a comment, and double
/// quotes keep spaces in a word. Asking for what is not there throws a `Failure`.
class Line {
public:
    explicit Line(std::string text) : _text(std::move(text)) {}

    bool AtEnd();
    std::string Word();
    double Number();
    /// A number that is not negative.
    double Seconds();
    /// All that is left after the spaces that follow the last word, as it stands.
    std::string Rest();
    /// Fails when there are words left.
    void Finish();

private:
    void SkipSpaces();

    std::string _text;
    std::size_t _at = 0;
};

/// An operator and what a value is to be compared with. Two numbers are compared as numbers; any other
/// texts are only equal or not, and never in order.
class Comparison {
public:
    explicit Comparison(Line& line);

    bool HoldsFor(const std::string& value) const;
    std::string ToText() const;

private:
    std::string _operator;
    std::string _expected;
};

}  // namespace drive
