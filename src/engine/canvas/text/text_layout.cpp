/*
 * Turns marked-up text into glyphs with pen positions inside a box. Arrange reads and measures the
 * glyphs once, breaks them into lines again for each smaller scale until they fit, then places
 * them. Widths and baselines stay unscaled until Place applies the shrink. Place also compacts the
 * glyph list, after which the line ranges no longer index it, so another arrangement has to start
 * from Read.
 */
#include "engine/canvas/text/text_layout.h"

namespace engine {

namespace {

/// Fitting goes down in steps, so that few sizes of a glyph are ever drawn.
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShrink = 0.2f;
constexpr float Tolerance = 1.0001f;
constexpr float SpacingPerOutline = 0.3f;
constexpr float Endless = std::numeric_limits<float>::infinity();

/// The room above the capitals and below the baseline, in ems.
constexpr float Margin = (1 - FontMetrics::CapitalHeight) / 2;

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Rect box, FontMetrics& metrics) {
    Read(text, style, metrics);

    // A side that is not positive sets no limit. The tolerance keeps rounding from shrinking or
    // wrapping text in a box of exactly its size.
    const auto orEndless = [](float side) { return side > 0 ? side * Tolerance : Endless; };
    const Vec2 room{orEndless(box.Size().x), orEndless(box.Size().y)};
    for (_shrink = 1;; _shrink *= ShrinkStep) {
        // The limit is in unscaled units: a room of 100 at a shrink of 0.5 allows 200, less the
        // outline on both sides.
        BreakLines(style, style.wrap ? room.x / _shrink - 2 * style.outline : Endless);
        const bool fits = Size().x <= room.x && Size().y <= room.y;
        // Tested after breaking, so the last scale tried is the first below the limit, about 0.194
        // after 32 steps. Text that still does not fit is placed at that scale.
        if (fits || !style.fit || _shrink < SmallestShrink) break;
    }
    Place(style, box);
}

void TextLayout::Read(std::string_view text, const TextStyle& style, FontMetrics& metrics) {
    _glyphs.clear();
    MarkupReader reader(text, style.size);
    while (const auto styled = reader.Next()) {
        const FontWeight weight = styled->bold ? FontWeight::ExtraBold : style.weight;
        const FontMetrics::Cell ems =
            styled->sprite.empty() ? metrics.Of(weight, styled->character) : FontMetrics::Cell{SpriteSize, 0};
        const float spacing = style.outline * SpacingPerOutline;
        // An outline of 2 widens the cell by 0.6, half of it before the pen, so the glyph stays
        // centred.
        _glyphs.push_back({*styled,
                           weight,
                           {ems.advance * styled->size + spacing, ems.inset * styled->size + spacing / 2}});
    }
}

void TextLayout::BreakLines(const TextStyle& style, float width) {
    _lines.clear();
    _size = {0, 0};

    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    float lineWidth = 0;
    float wordWidth = 0;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const char32_t character = _glyphs[i].styled.character;
        lineWidth += _glyphs[i].cell.advance;
        wordWidth += _glyphs[i].cell.advance;
        if (character == U'\n') {
            AddLine(begin, i, style);
            begin = wordBegin = i + 1;
            lineWidth = wordWidth = 0;
        } else if (character == U' ') {
            wordBegin = i + 1;
            wordWidth = 0;
        } else if (lineWidth > width && wordBegin > begin) {
            // Moves the current word to a new line, which starts with that word's width. A word
            // that already begins its line is never split, even if it is too wide. Spaces do not
            // trigger a break, so they may hang over the edge.
            AddLine(begin, wordBegin, style);
            begin = wordBegin;
            lineWidth = wordWidth;
        }
    }
    // Added even when there are no glyphs, so that the first and last line below exist.
    AddLine(begin, _glyphs.size(), style);

    _size.x += 2 * style.outline;
    // Baselines count from the top of the first capitals, so both margins are added here: one line
    // of size 20 gives 14.6 + 5.4 = 20.
    _size.y = _lines.back().baseline + Margin * (_lines.front().size + _lines.back().size);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, const TextStyle& style) {
    while (end > begin && _glyphs[end - 1].styled.character == U' ') --end;

    Line line{begin, end};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += _glyphs[i].cell.advance;
        line.size = std::max(line.size, _glyphs[i].styled.size);
    }
    // A blank line has no glyph to take its height from.
    if (begin == end) line.size = style.size;

    line.baseline = FontMetrics::CapitalHeight * line.size;
    if (!_lines.empty()) {
        const float gap = FontMetrics::LineHeight - FontMetrics::CapitalHeight;
        // Averages the gap of both lines. Two lines of size 20 are 14.6 + 8.6 = 23.2 apart, which
        // is LineHeight times 20.
        line.baseline += _lines.back().baseline + gap * (_lines.back().size + line.size) / 2;
    }
    _size.x = std::max(_size.x, line.width);
    _lines.push_back(line);
}

void TextLayout::Place(const TextStyle& style, Rect box) {
    const Vec2 align = ToFractions(style.alignment);
    const float top =
        box.max.y - (box.Size().y - Size().y) * (1 - align.y) - Margin * _lines.front().size * _shrink;

    std::size_t kept = 0;
    for (const Line& line : _lines) {
        const float width = (line.width + 2 * style.outline) * _shrink;
        float x = box.min.x + (box.Size().x - width) * align.x + style.outline * _shrink;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Copied because kept glyphs are written back to the front of the same list. `kept`
            // never passes `i`, so no unread glyph is lost; spaces and line breaks drop out.
            PlacedGlyph glyph = _glyphs[i];
            glyph.pen = {x + glyph.cell.inset * _shrink, top - line.baseline * _shrink};
            x += glyph.cell.advance * _shrink;
            if (glyph.styled.character != U' ') _glyphs[kept++] = glyph;
        }
    }
    _glyphs.resize(kept);
}

}  // namespace engine
