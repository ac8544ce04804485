/*
 * Turns the command line into `Options` in one pass, left to right. An option that takes a value
 * consumes the next argument too, and the number parsers turn that text into a value or throw a
 * `UsageError` quoting it. When such an option is repeated, the last one counts.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <charconv>

namespace app {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// Takes the text only if the number fills all of it: "12" passes, while "12k", " 12", an empty
// text and a number too large for `T` give nothing.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = WholeNumber<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed needs a whole number, not '{}'", text));
}

glm::ivec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string_view::npos) {
        // A side that is no number becomes 0, which is below `SmallestSide`, so it ends in the
        // same error as one out of range. In "640x480x2" the height would be "480x2", which fails
        // too.
        const int width = WholeNumber<int>(text.substr(0, cross)).value_or(0);
        const int height = WholeNumber<int>(text.substr(cross + 1)).value_or(0);
        if (std::min(width, height) >= SmallestSide && std::max(width, height) <= LargestSide) {
            return {width, height};
        }
    }
    throw UsageError(fmt::format("--size needs WIDTHxHEIGHT, each from {} to {}, not '{}'", SmallestSide,
                                 LargestSide, text));
}

}  // namespace

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Moves the loop's own index on, so that the value is not read again as an argument;
        // `argument` still names the option for the error.
        const auto value = [&] {
            if (++i < arguments.size() && *arguments[i] != '\0') return std::string_view(arguments[i]);
            throw UsageError(fmt::format("{} needs a value", argument));
        };
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--data-dir") {
            options.dataDir = value();
        } else if (argument == "--seed") {
            options.seed = ParseSeed(value());
        } else if (argument == "--size") {
            options.size = ParseSize(value());
        } else if (argument.starts_with('-') && argument != "-") {
            throw UsageError(fmt::format("unknown option '{}'", argument));
        } else {
            options.operands.emplace_back(argument);
        }
    }
    return options;
}

}  // namespace app
