/*
 * Reads a text one visible item at a time. Next consumes tags, which change the current size,
 * colour and weight, until it reaches a character or a sprite. A tag that ApplyTag refuses stays
 * in the text and comes out character by character. The reader and the sprites it returns only
 * point into the text, which must outlive them.
 */
#include "engine/canvas/text/markup.h"

#include <charconv>

#include "engine/content/project.h"

namespace engine {

namespace {

constexpr char32_t Unreadable = U'?';
constexpr float LargestSize = 1000;

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return tag;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty() || text.starts_with('#')) return Color::Parse(text);
    const auto& palette = Project::Current().palette;
    const auto named = palette.find(text);
    return named == palette.end() ? std::nullopt : std::optional(named->second);
}

std::optional<float> ParseSize(std::string_view text, float base) {
    const bool relative = text.ends_with('%');
    // The flag counts as 1 or 0, so this drops just the percent sign.
    text.remove_suffix(relative);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "20px" is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Written as a negation so that NaN, which from_chars accepts, is refused too.
    if (!(number > 0 && number <= LargestSize)) return std::nullopt;
    return relative ? base * number / 100 : number;
}

void AppendUtf8(std::string& text, char32_t character) {
    // The number of bytes after the lead. U+00E9 has one: the lead is 0xC0 | 0x03 = 0xC3, and the
    // other is 0x80 | 0x29 = 0xA9.
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr std::array<char32_t, 4> Leads{0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(Leads[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

}  // namespace

MarkupReader::MarkupReader(std::string_view text, float size) : _rest(text) {
    // The bottom entry is the label's own size. Closing tags stop there and opening ones write
    // above it, so percentages always refer to it and do not compound when nested.
    _sizes.values[0] = size;
}

std::optional<StyledCharacter> MarkupReader::Next() {
    std::string_view sprite;
    while (sprite.empty() && _rest.starts_with('<')) {
        const std::size_t end = _rest.find('>');
        if (end == std::string_view::npos) break;
        const std::string_view tag = _rest.substr(1, end - 1);
        sprite = ValueOf(tag, "sprite=").value_or("");
        // Leaves the opening bracket in place, so that TakeCharacter returns it as text.
        if (sprite.empty() && !ApplyTag(tag)) break;
        _rest.remove_prefix(end + 1);
    }
    // Tags at the very end have been consumed by now and yield no character.
    if (sprite.empty() && _rest.empty()) return std::nullopt;
    return StyledCharacter{sprite.empty() ? TakeCharacter() : 0, sprite, _sizes.Current(), _colors.Current(),
                           _bold};
}

bool MarkupReader::ApplyTag(std::string_view tag) {
    // Bold is a plain flag, so one closing tag ends it however often it was opened.
    if (tag == "b" || tag == "/b") {
        _bold = tag == "b";
    } else if (tag == "/color") {
        _colors.Close();
    } else if (tag == "/size") {
        _sizes.Close();
    } else if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
        _colors.Open(color);
    } else if (const auto size = ParseSize(ValueOf(tag, "size=").value_or(""), _sizes.values[0])) {
        _sizes.Open(*size);
    } else {
        return false;
    }
    return true;
}

char32_t MarkupReader::TakeCharacter() {
    const auto lead = static_cast<unsigned char>(_rest.front());
    _rest.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return Unreadable;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead: with two bytes following, the mask is 0x0F and 0xE2
    // gives 2.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // A broken sequence yields one replacement. The byte that broke it is not consumed, so a
        // tag or letter right after it is still read.
        if (_rest.empty() || (_rest.front() & 0xC0) != 0x80) return Unreadable;
        character = character << 6 | (_rest.front() & 0x3F);
        _rest.remove_prefix(1);
    }
    return character;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    MarkupReader reader(text, 1);
    while (const auto next = reader.Next()) {
        if (next->sprite.empty()) AppendUtf8(plain, next->character == U'\n' ? U' ' : next->character);
    }
    // For a text of spaces only, npos + 1 wraps to 0 and everything is erased.
    plain.erase(plain.find_last_not_of(' ') + 1);
    plain.erase(0, plain.find_first_not_of(' '));
    return plain;
}

}  // namespace engine
