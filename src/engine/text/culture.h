#pragma once

#include <string_view>

namespace engine {

/// A language, or a regional form of one, by its number in the usual numbering of cultures: 9 is
/// English and 10 Spanish, 0x0809 British English and 0x080A Mexican Spanish.
struct Culture {
    /// Of a locale name such as "es_MX.UTF-8"; only the language counts. Unknown ones give id 0.
    static Culture OfLocale(std::string_view locale);
    /// That of the device's interface.
    static Culture OfDevice();

    /// "en", "es"...; empty when unknown.
    std::string_view TwoLetterCode() const;

    int id = 0;
};

}  // namespace engine
