#include "engine/text/letter_case.h"

namespace engine {

std::string ToUpper(std::string_view text) {
    // From à to þ, the second byte lies as far from its capital's as a does from A. ÷ is among them.
    constexpr char AccentedLead = '\xC3';
    std::string capitals(text);
    char before = 0;
    for (char& byte : capitals) {
        const auto code = static_cast<unsigned char>(byte);
        const bool accented = before == AccentedLead && code >= 0xA0 && code <= 0xBE && code != 0xB7;
        before = byte;
        if (accented || (byte >= 'a' && byte <= 'z')) byte = static_cast<char>(code - ('a' - 'A'));
    }
    return capitals;
}

}  // namespace engine
