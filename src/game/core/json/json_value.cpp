/*
 * Reads JSON text into a JsonValue tree by recursive descent and writes the tree back as compact
 * text. Reader consumes one view from the front: Take skips white space and tries a token, Cut
 * removes a number of characters, and a failed requirement throws. Writer is a visitor over the
 * variant that appends to a single string and notes failure in a flag. JsonObject keeps keys and
 * values in two parallel lists, with an index from key to position.
 */
#include "game/core/json/json_value.h"

#include <charconv>

#include "game/game.h"

namespace game {
namespace {

// Bounds the recursion, and so the stack that a text can use up. The outermost value has depth 0,
// so 128 arrays may enclose a number, which then has depth 128.
constexpr int DeepestNesting = 128;
// Each escape letter and the character that it stands for. The slash is read but never written.
constexpr std::string_view EscapeLetters = "\"\\bfnrt/";
constexpr std::string_view EscapedCharacters = "\"\\\b\f\n\r\t/";

class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    JsonValue ReadValue(int depth) {
        Require(depth <= DeepestNesting);
        if (Take("{")) return {ReadObject(depth)};
        if (Take("[")) return {ReadArray(depth)};
        if (Take("\"")) return {ReadString()};
        if (Take("true")) return {true};
        if (Take("false")) return {false};
        if (Take("null")) return {};
        // The failed Takes above have already skipped white space, so the number starts at the
        // front.
        return ReadNumber();
    }

private:
    static void Require(bool condition) {
        if (!condition) throw SerializationError("Invalid JSON string");
    }

    template <class Number, class... Base>
    static Number Parse(std::string_view token, Base... base) {
        Number number{};
        const auto result = std::from_chars(token.begin(), token.end(), number, base...);
        // The whole token must be used: 1-2 parses as 1 and leaves -2, so it throws, and so do an
        // empty token and a number out of range.
        Require(result.ec == std::errc() && result.ptr == token.end());
        return number;
    }

    std::string_view Cut(std::size_t count) {
        // Comes first because substr would throw another type of exception past the end. This also
        // stops a string that has no closing quote.
        Require(count <= _rest.size());
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::string_view CutWhile(std::string_view characters) {
        return Cut(std::min(_rest.find_first_not_of(characters), _rest.size()));
    }

    bool Take(std::string_view token) {
        CutWhile(" \t\n\r\b\f");
        if (!_rest.starts_with(token)) return false;
        Cut(token.size());
        return true;
    }

    JsonObject ReadObject(int depth) {
        JsonObject object;
        if (Take("}")) return object;
        do {
            Require(Take("\""));
            std::string key = ReadString();
            Require(Take(":"));
            object.Add(std::move(key), ReadValue(depth + 1));
        } while (Take(","));
        Require(Take("}"));
        return object;
    }

    JsonArray ReadArray(int depth) {
        JsonArray array;
        if (Take("]")) return array;
        do {
            array.push_back(ReadValue(depth + 1));
        } while (Take(","));
        Require(Take("]"));
        return array;
    }

    JsonValue ReadNumber() {
        const std::string_view token = CutWhile("0123456789+-.eE");
        // The exponent is tested before the minus, as 1e-3 has both and is a double.
        if (token.find_first_of(".eE") != token.npos) return {Parse<double>(token)};
        if (token.find('-') != token.npos) return {Parse<std::int64_t>(token)};
        return {Parse<std::uint64_t>(token)};
    }

    std::string ReadString() {
        std::string text;
        for (char next = Cut(1)[0]; next != '"'; next = Cut(1)[0]) {
            if (next != '\\') {
                text += next;
            } else if (const char letter = Cut(1)[0]; letter == 'u') {
                AppendUtf8(text, ReadCodePoint());
            } else {
                Require(EscapeLetters.find(letter) != EscapeLetters.npos);
                text += EscapedCharacters[EscapeLetters.find(letter)];
            }
        }
        return text;
    }

    std::uint32_t ReadCodePoint() {
        const auto first = Parse<std::uint32_t>(Cut(4), 16);
        if (first < 0xD800 || first > 0xDFFF) return first;
        // A code in this range is half of a pair and must be a high half with a low one after it:
        // D83D and DE00 give 10000 + F400 + 200 = 1F600, all in hexadecimal.
        Require(first < 0xDC00 && Cut(2) == "\\u");
        const auto second = Parse<std::uint32_t>(Cut(4), 16);
        Require(second >= 0xDC00 && second <= 0xDFFF);
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    static void AppendUtf8(std::string& text, std::uint32_t code) {
        constexpr std::uint32_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
        // Counts the bytes after the first. For code E9 that is 1: C0 | 3 gives C3, then 80 | 29
        // gives A9, in hexadecimal.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(LeadMarks[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }

    std::string_view _rest;
};

struct Writer {
    void operator()(const JsonValue& value) { std::visit(*this, value.held); }
    void operator()(std::monostate) { text += "null"; }

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void operator()(Number number) {
        // JSON has no infinity or NaN. Writing goes on regardless, and Text drops the result when
        // the flag is set. A bool comes through here too and prints as true or false.
        failed = failed || !std::isfinite(static_cast<double>(number));
        text += fmt::format("{}", number);
    }

    void operator()(const std::string& string) {
        text += '"';
        for (const char character : string) {
            const auto escape = character == '/' ? EscapedCharacters.npos : EscapedCharacters.find(character);
            if (escape != EscapedCharacters.npos) text += '\\';
            text += escape != EscapedCharacters.npos ? EscapeLetters[escape] : character;
        }
        text += '"';
    }

    void operator()(const JsonArray& array) {
        text += '[';
        for (const JsonValue& item : array) {
            if (&item != array.data()) text += ',';
            (*this)(item);
        }
        text += ']';
    }

    void operator()(const JsonObject& object) {
        text += '{';
        for (std::size_t i = 0; i < object.Keys().size(); ++i) {
            if (i > 0) text += ',';
            (*this)(object.Keys()[i]);
            text += ':';
            (*this)(object.Values()[i]);
        }
        text += '}';
    }

    std::string text;
    bool failed = false;
};

}  // namespace

void JsonObject::Add(std::string key, JsonValue value) {
    // When the key is new, the index already counts it at the next position, so this key must be
    // appended before the index is used again. The values have to stay in step with the keys.
    if (const std::optional<std::size_t> found = _index.FindOrAdd(_keys, key)) {
        _values[*found] = std::move(value);
        return;
    }
    _keys.push_back(std::move(key));
    _values.push_back(std::move(value));
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::optional<std::size_t> found = _index.Find(_keys, key);
    return found ? &_values[*found] : nullptr;
}

JsonValue JsonValue::Parse(std::string_view json) {
    return Reader(json).ReadValue(0);
}

std::optional<std::string> JsonValue::Text() const {
    Writer writer;
    writer(*this);
    return writer.failed ? std::nullopt : std::optional(std::move(writer.text));
}

}  // namespace game
