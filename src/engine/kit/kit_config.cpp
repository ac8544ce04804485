/*
 * Describes a list of named items for content and parses text into numbers and truth values,
 * giving nothing when the text does not fit.
 */
#include "engine/kit/kit_config.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number in range: "12" gives 12, but "12px", " 12" and an empty
    // text give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void KitConfig::Item::Describe(Type<Item>& type) {
    type.Field("name", &Item::name).Required();
    type.Field("value", &Item::value);
    type.Field("kind", &Item::kind);
}

void KitConfig::Describe(Type<KitConfig>& type) {
    type.Field("items", &KitConfig::items).Main();
}

std::optional<int> KitConfig::ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> KitConfig::ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<bool> KitConfig::ParseBool(std::string_view text) {
    // Taking an unsigned char matters, because std::tolower is undefined for negative values other
    // than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // "TRUE" and "True" pass, while "1" gives nothing.
    if (std::ranges::equal(text, std::string_view("true"), {}, lower)) return true;
    if (std::ranges::equal(text, std::string_view("false"), {}, lower)) return false;
    return std::nullopt;
}

}  // namespace engine
