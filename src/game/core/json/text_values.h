// Values that JSON holds as texts.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A moment, kept in universal time.
struct Timestamp {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// ISO 8601 with seconds, an optional fraction, and "Z" or an offset.
    static std::optional<Timestamp> Parse(std::string_view text);
    /// "2030-01-31T12:00:00.25Z", without the fraction when there is none.
    std::string Text() const;

    std::chrono::sys_time<Ticks> time;
};

struct Guid {
    /// The hyphenated 8-4-4-4-12 form.
    static std::optional<Guid> Parse(std::string_view text);
    const std::string& Text() const { return text; }

    std::string text = "00000000-0000-0000-0000-000000000000";
};

struct Uri {
    static std::optional<Uri> Parse(std::string_view text) { return Uri{std::string(text)}; }
    const std::string& Text() const { return text; }

    std::string text;
};

}  // namespace game
