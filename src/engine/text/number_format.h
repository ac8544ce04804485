// The number patterns behind format.h, which is the header to use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A number as its decimal digits. Rounding these, and not the binary value, makes 2.675 round up as its
/// reader expects.
struct Decimal {
    enum class Kind { Integer, Float, Double, NotFinite };

    explicit Decimal(std::int64_t number);
    explicit Decimal(float number);
    explicit Decimal(double number);

    /// Halves go away from zero.
    void Round(int decimals);
    std::string Whole(int minDigits) const;
    std::string Fraction(int minDigits) const;
    /// Empty for zero, also for a negative number that was rounded to it.
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }

    Kind kind;
    bool negative;
    /// Without zeros at either end. For `NotFinite`, the value's name.
    std::string digits;
    /// How many digits stand before the point; it may lie outside them.
    int point = 0;
};

std::string FormatDecimal(Decimal number, std::string_view pattern);

/// If `pattern` starts with an escaped character or a quoted text, moves that to the end of `text`.
bool TakeLiteral(std::string_view& pattern, std::string& text);

}  // namespace engine
