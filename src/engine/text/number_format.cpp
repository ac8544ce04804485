/*
 * Turns a number into text by way of Decimal, which holds decimal digits and the place of the
 * point, so that scaling and rounding work on the digits. FormatDecimal picks the route: no
 * pattern goes to General, a letter with a count to ByLetter, anything else through Picture to
 * ByPicture. Each route works on its own copy, shifts the point first if the pattern scales, then
 * rounds, and reads Sign after that, because a number rounded to zero must lose its minus.
 */
#include "engine/text/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/text/format.h"

namespace engine {
namespace {

// For digits that are all zeros the search gives npos, and npos + 1 is 0, so everything goes.
// Empty digits are how a Decimal stands for zero.
void TrimZeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
}

template <class Real>
void ReadReal(Real value, Decimal& number) {
    if (!std::isfinite(value)) {
        number.kind = Decimal::Kind::NotFinite;
        number.digits = std::isnan(value) ? "NaN" : "Infinity";
        return;
    }
    // The shortest scientific form of a double has at most 17 digits, a point and a five-character
    // exponent, so it fits.
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    char* exponent = std::find(buffer, end, 'e');
    number.digits.assign(buffer, std::remove(buffer, exponent, '.'));
    // Scientific form has one digit before its point, hence the + 1: 0.05 is "5e-02" and gives
    // digits "5" with point -1, while 1234.5 gives "12345" with point 4.
    number.point = std::stoi(std::string(exponent + 1, end)) + 1;
    TrimZeros(number.digits);
}

bool GroupEndsAt(int digitsToTheRight) {
    return digitsToTheRight > 0 && digitsToTheRight % 3 == 0;
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
    // Rounding may add a whole digit, as 9.97 at one decimal becomes 10.0, so it comes before the
    // whole part is read.
    number.Round(decimals);
    std::string text = number.Sign();
    const std::string whole = number.Whole(1);
    for (int i = 0; i < std::ssize(whole); ++i) {
        text += whole[i];
        if (grouped && GroupEndsAt(whole.size() - 1 - i)) text += ',';
    }
    return decimals > 0 ? text + '.' + number.Fraction(decimals) : text;
}

/// Shows only the digits that the type can vouch for, so that 0.1f + 0.2f reads "0.3".
std::string General(Decimal number, std::optional<int> significant) {
    // These are significant digits, so the decimals left for the fraction shrink as the whole part
    // grows. A whole part that is longer than this is not cut, which the max with 0 sees to.
    const int reliable = number.kind == Decimal::Kind::Float ? 7 : 15;
    if (significant.value_or(0) > 0) {
        // The decimals may be negative here: 1234.5 with G3 rounds at -1 decimals and gives 1230.
        number.Round(*significant - number.point);
    } else if (number.kind != Decimal::Kind::Integer) {
        number.Round(std::max(0, reliable - number.point));
    }
    // Asking for exactly the decimals that are left adds no zeros and makes the second rounding
    // change nothing.
    return Fixed(number, number.Fraction(0).size(), false);
}

// Needs a pattern that is not empty. Setting bit 0x20 folds capitals onto small letters. At most
// two digits may follow, so "F2" is a letter pattern, but "F100" is a picture.
bool IsLetterPattern(std::string_view pattern) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char lower = pattern[0] | 0x20;
    return lower >= 'a' && lower <= 'z' && pattern.size() <= 3 &&
           std::ranges::all_of(pattern.substr(1), isDigit);
}

std::string ByLetter(Decimal number, std::string_view pattern) {
    std::optional<int> count;
    if (pattern.size() > 1) count = std::stoi(std::string(pattern.substr(1)));
    const bool integer = number.kind == Decimal::Kind::Integer;
    switch (pattern[0] | 0x20) {
        case 'g': return General(number, count);
        case 'f': return Fixed(number, count.value_or(2), false);
        case 'n': return Fixed(number, count.value_or(2), true);
        // Moving the point by two places multiplies by 100 without touching a digit: 0.5 has point
        // 0, then 2, and reads "50".
        case 'p': number.point += 2; return Fixed(number, count.value_or(2), true) + " %";
        case 'd':
            if (!integer) break;
            return number.Sign() + number.Whole(std::max(1, count.value_or(1)));
        case 'x':
            if (!integer || number.negative) break;
            return fmt::format(fmt::runtime(pattern[0] == 'x' ? "{:0{}x}" : "{:0{}X}"),
                               std::stoull(number.Whole(1)), count.value_or(1));
    }
    // Letters without a case end here, as do D for a float, and X for a float or a negative
    // number.
    throw FormatError(fmt::format("Bad format \"{}\" for the number {}", pattern, General(number, {})));
}

/// A pattern such as "#,##0.0#", taken apart.
struct Picture {
    explicit Picture(std::string_view pattern);

    /// The literal text before each place for a digit, and last the text after them all.
    std::vector<std::string> literals{1};
    // Places are the 0 and # marks on either side of the point. Their sum is one less than the
    // size of `literals`, and ByPicture relies on that when it steps through them.
    int wholePlaces = 0;
    int fractionPlaces = 0;
    int minWhole = 0;
    int minFraction = 0;
    int powerOfTen = 0;
    bool grouped = false;
};

// "#,##0.0#" gives four whole places with at least one digit, two fraction places with at least
// one digit, and grouping.
Picture::Picture(std::string_view pattern) {
    bool inFraction = false;
    int commas = 0;
    while (!pattern.empty()) {
        if (TakeLiteral(pattern, literals.back())) continue;
        const char c = pattern[0];
        pattern.remove_prefix(1);
        if (c == '0' || c == '#') {
            literals.emplace_back();
            if (inFraction) {
                ++fractionPlaces;
                // The last 0 counts, and each # before it must show a digit too: "0.#0" has at
                // least two decimals.
                if (c == '0') minFraction = fractionPlaces;
            } else {
                ++wholePlaces;
                // From the first 0 on, every whole place must show a digit, so "0##" writes 5 as
                // "005".
                if (c == '0' || minWhole > 0) ++minWhole;
                // Commas wait until it is clear what follows. A further whole place makes them
                // grouping; those still waiting at the end divide, so "0,," shows 2,000,000 as
                // "2".
                if (std::exchange(commas, 0) > 0) grouped = true;
            }
        } else if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            if (wholePlaces > 0 && !inFraction) ++commas;
        } else {
            if (c == '%') powerOfTen += 2;
            literals.back() += c;
        }
    }
    powerOfTen -= 3 * commas;
}

std::string ByPicture(Decimal number, const Picture& picture) {
    number.point += picture.powerOfTen;
    number.Round(picture.fractionPlaces);
    std::string text = number.Sign() + picture.literals[0];
    // Without a place for a digit there is nothing to fill in, and the text is the whole result.
    if (picture.literals.size() == 1) return text;

    // Digits for which the picture has no place go before its first one.
    const std::string whole = number.Whole(picture.minWhole);
    const int wholeDigits = whole.size();
    auto literal = picture.literals.begin() + 1;
    // `place` counts the digits to the right of the current one. 1234567 in "00-00" writes 1, 2
    // and 3 before the first place, then fills the four places: "12345-67".
    for (int place = std::max(wholeDigits, picture.wholePlaces) - 1; place >= 0; --place) {
        if (place < wholeDigits) {
            text += whole[wholeDigits - 1 - place];
            if (picture.grouped && GroupEndsAt(place)) text += ',';
        }
        if (place < picture.wholePlaces) text += *literal++;
    }

    // After the rounding this is no longer than `fractionPlaces`. If it is empty the point goes
    // too, so "0.##" shows 5 as "5".
    const std::string fraction = number.Fraction(picture.minFraction);
    if (!fraction.empty()) text += '.';
    for (int place = 0; place < picture.fractionPlaces; ++place) {
        if (place < std::ssize(fraction)) text += fraction[place];
        text += *literal++;
    }
    return text;
}

}  // namespace

Decimal::Decimal(std::int64_t number) : kind(Kind::Integer), negative(number < 0) {
    // Cutting the minus from the text avoids negating the number, which would overflow for the
    // smallest int64.
    digits = std::to_string(number).substr(negative ? 1 : 0);
    // Must come before the trimming: 1200 keeps the digits "12", and the 4 in `point` is what
    // remembers the two zeros.
    point = digits.size();
    TrimZeros(digits);
}

Decimal::Decimal(float number) : kind(Kind::Float), negative(number < 0) {
    ReadReal(number, *this);
}

Decimal::Decimal(double number) : kind(Kind::Double), negative(number < 0) {
    ReadReal(number, *this);
}

void Decimal::Round(int decimals) {
    // How many digits stay. 2.675 at 2 decimals has point 1 and keeps 3; the next digit is 5, so
    // "267" becomes "268". With 0 kept, 0.5 can still round up to 1; below 0 the result is zero.
    const int kept = point + decimals;
    if (kept >= std::ssize(digits)) return;
    const bool up = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));
    if (!up) return TrimZeros(digits);

    // A carry turns trailing nines into zeros, which are not stored. If nothing is left, as for
    // 9.97 at one decimal, the number becomes a 1 one place further left.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
        digits = "1";
        ++point;
    } else {
        ++digits.back();
    }
}

std::string Decimal::Whole(int minDigits) const {
    std::string whole = digits;
    // Cuts off the fraction or puts trimmed zeros back. Zero is left out, since its `point` may be
    // 1 and a pattern of # alone must show no digit for it.
    if (!whole.empty()) whole.resize(std::max(point, 0), '0');
    return std::string(std::max<int>(0, minDigits - std::ssize(whole)), '0') + whole;
}

std::string Decimal::Fraction(int minDigits) const {
    std::string fraction;
    if (!digits.empty() && point < std::ssize(digits)) {
        // A negative point counts the zeros between the point and the first digit: "5" with point
        // -1 is the fraction "05".
        fraction = point < 0 ? std::string(-point, '0') + digits : digits.substr(point);
    }
    if (std::ssize(fraction) < minDigits) fraction.resize(minDigits, '0');
    return fraction;
}

std::string FormatDecimal(Decimal number, std::string_view pattern) {
    // Comes first, because `digits` then holds a name that must not be rounded. NaN is not below
    // 0, so it gets no minus.
    if (number.kind == Decimal::Kind::NotFinite) return number.Sign() + number.digits;
    if (pattern.empty()) return General(number, {});
    return IsLetterPattern(pattern) ? ByLetter(number, pattern) : ByPicture(number, Picture(pattern));
}

// Needs a pattern that is not empty.
bool TakeLiteral(std::string_view& pattern, std::string& text) {
    const char mark = pattern[0];
    if (mark != '\\' && mark != '\'' && mark != '"') return false;
    const std::size_t last = mark == '\\' ? 1 : pattern.find(mark, 1);
    // Catches both a backslash at the very end and a quote without its partner, for which find
    // gives npos.
    if (last >= pattern.size()) throw FormatError(fmt::format("Bad format: nothing ends {}", pattern));
    text += pattern.substr(1, mark == '\\' ? 1 : last - 1);
    pattern.remove_prefix(last + 1);
    return true;
}

}  // namespace engine
