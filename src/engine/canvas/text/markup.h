#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

/// One character of a label, or one inline sprite, with what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    std::string_view sprite;  ///< Not empty for a sprite. Points into the text.
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// Reads UTF-8 with the tags `<color=green>`, `<color=#4CCB5A>`, `<size=20>`, `<size=70%>`, `<b>` and
/// `<sprite=coin>`. Anything else between angle brackets is text, as a player's name may be.
class MarkupReader {
public:
    MarkupReader(std::string_view text, float size);

    std::optional<StyledCharacter> Next();

private:
    /// The values of the open tags of one kind. Tags nested deeper than it holds replace the innermost.
    template <class T>
    struct Nesting {
        std::array<T, 8> values{};
        std::size_t depth = 0;

        void Open(T value) { values[depth = std::min(depth + 1, values.size() - 1)] = value; }
        void Close() { depth -= depth > 0; }
        T Current() const { return values[depth]; }
    };

    bool ApplyTag(std::string_view tag);
    char32_t TakeCharacter();

    std::string_view _rest;
    Nesting<float> _sizes;
    Nesting<std::optional<Color>> _colors;
    bool _bold = false;
};

/// What a player reads of a text: no tags, and spaces for line breaks.
std::string WithoutMarkup(std::string_view text);

}  // namespace engine
