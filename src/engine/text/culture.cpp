/*
 * Maps locale names to language numbers and back through one table, in which the position of a
 * code is its number; reordering or inserting entries would change every number after them.
 */
#include "engine/text/culture.h"

#include "engine/device/display.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

/// By language number, which is the low ten bits of a culture's.
constexpr std::array<std::string_view, 35> Languages{"",   "ar", "bg", "ca", "zh", "cs", "da", "de", "el",
                                                     "en", "es", "fi", "fr", "he", "hu", "is", "it", "ja",
                                                     "ko", "nl", "no", "pl", "pt", "rm", "ro", "ru", "hr",
                                                     "sk", "sq", "sv", "th", "tr", "ur", "id", "uk"};

}  // namespace

Culture Culture::OfLocale(std::string_view locale) {
    // "es_MX.UTF-8" is cut to "es", found at position 10. A name without a separator is compared
    // whole, and case counts.
    const auto found = std::ranges::find(Languages, locale.substr(0, locale.find_first_of("_-.")));
    return {found == Languages.end() ? 0 : static_cast<int>(found - Languages.begin())};
}

Culture Culture::OfDevice() {
    const Display* display = Runtime::Current().GetDevices().display;
    return display ? OfLocale(display->Locale()) : Culture();
}

std::string_view Culture::TwoLetterCode() const {
    // The mask drops the region: 0x080A becomes 10, which gives "es".
    const std::size_t language = id & 0x3FF;
    return language < Languages.size() ? Languages[language] : std::string_view();
}

}  // namespace engine
