/*
 * Converts timestamps and GUIDs between text and value. Parsing checks the text against a pattern
 * first and only then picks numbers out of fixed positions; text that does not match gives
 * nothing. A timestamp is held in UTC: an offset is taken off while reading, and writing ends in
 * Z.
 */
#include "game/core/json/text_values.h"

#include <cctype>

#include "game/game.h"

namespace game {
namespace {

/// Whether the text has the shape, in which 9 is any digit and f any hexadecimal digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of different length are unequal. The unsigned parameters keep isdigit defined for
    // bytes above 127.
    return std::ranges::equal(text, shape, [](unsigned char character, unsigned char wanted) {
        return wanted == '9'   ? std::isdigit(character) != 0
               : wanted == 'f' ? std::isxdigit(character) != 0
                               : character == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
    return std::stoi(std::string(text.substr(start, digits)));
}

}  // namespace

std::optional<Timestamp> Timestamp::Parse(std::string_view text) {
    using namespace std::chrono;
    constexpr std::string_view Shape = "9999-99-99T99:99:99";
    if (!HasShape(text.substr(0, Shape.size()), Shape)) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
    // The shape lets 2023-02-30 and 25:00:00 through; they fail here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    sys_time<Ticks> time = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);

    text.remove_prefix(Shape.size());
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // Each digit weighs a tenth of the one before: .25 adds 2 times 100 ms and 5 times 10 ms.
        // At the end of the text the shape test fails and stops the loop.
        for (Ticks unit = milliseconds(100); HasShape(text.substr(0, 1), "9");
             unit /= 10, text.remove_prefix(1)) {
            time += unit * (text[0] - '0');
        }
    }
    if (text == "Z") return Timestamp{time};
    if (!HasShape(text, "+99:99") && !HasShape(text, "-99:99")) return std::nullopt;
    const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
    // A positive offset means local time is ahead of UTC: 12:00+02:00 is 10:00 UTC.
    return Timestamp{text[0] == '+' ? time - offset : time + offset};
}

std::string Timestamp::Text() const {
    using namespace std::chrono;
    // Rounds down, not toward zero, so the time of day is not negative before 1970.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    std::string fraction = fmt::format(".{:07}", clock.subseconds().count());
    // Drops trailing zeros: .2500000 becomes .25. With only zeros the search gives npos, and npos
    // + 1 is 0, so the dot goes too.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(), fraction);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (!HasShape(text, "ffffffff-ffff-ffff-ffff-ffffffffffff")) return std::nullopt;
    Guid guid{std::string(text)};
    // Lower case makes two spellings of one GUID the same text.
    for (char& character : guid.text) character = static_cast<char>(std::tolower(character));
    return guid;
}

}  // namespace game
