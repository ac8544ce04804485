#pragma once

#include <vector>

#include "engine/canvas/layout/alignment.h"
#include "engine/canvas/text/font_metrics.h"
#include "engine/canvas/text/markup.h"

namespace engine {

struct TextStyle {
    float size = 24;
    FontWeight weight = FontWeight::ExtraBold;
    Alignment alignment = Alignment::Center;
    float outline = 0;  ///< Spaces the letters a little, and is kept inside the box.
    bool wrap = false;
    bool fit = true;  ///< Shrinks a text that would leave its box.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    StyledCharacter styled;
    FontWeight weight = FontWeight::Bold;
    FontMetrics::Cell cell;  ///< At the unshrunk size.
    Vec2 pen{0};             ///< On the baseline.
};

/// Breaks a marked-up text into lines and places its glyphs in a box. Lines are aligned by their
/// capitals, which is what looks centred on a button. Reusing a layout allocates nothing.
class TextLayout {
public:
    /// The ems that an inline sprite takes on each side.
    static constexpr float SpriteSize = 1.1f;

    /// `text` must stay as it is while the glyphs are in use. A box without width only gives a point to
    /// align to.
    void Arrange(std::string_view text, const TextStyle& style, Rect box, FontMetrics& metrics);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// What fitting has multiplied every size by.
    float Shrink() const { return _shrink; }
    /// The least box that holds the lines as they were broken.
    Vec2 Size() const { return _size * _shrink; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;
        float baseline = 0;  ///< Down from the top of the first line's capitals.
    };

    void Read(std::string_view text, const TextStyle& style, FontMetrics& metrics);
    void BreakLines(const TextStyle& style, float width);
    void AddLine(std::size_t begin, std::size_t end, const TextStyle& style);
    void Place(const TextStyle& style, Rect box);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _shrink = 1;
};

}  // namespace engine
