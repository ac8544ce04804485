#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/text/text_layout.h"

namespace engine {

/// A label, on the canvas or in the world. Its text may carry the tags that `MarkupReader` lists, and
/// shrinks rather than leave its rectangle. Setting a text is cheap: it is laid out only when it is
/// drawn or measured.
class RichText final : public Graphic {
public:
    static void Describe(Type<RichText>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    FontWeight Font() const { return font; }
    void SetFont(FontWeight weight) { font = weight; }
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { alignment = value; }

    /// The room that the text takes unshrunk. A label that wraps keeps its width.
    Vec2 PreferredSize();
    /// Where the text lies in its rectangle, as it is painted.
    Rect PaintedRect() override;

    void Paint(Painter& painter) override;

private:
    /// A layout, and what it was made from.
    struct CachedLayout {
        TextLayout layout;
        TextStyle style;
        Rect box;
        bool valid = false;
    };

    const TextLayout& LayOut(CachedLayout& cache, const Rect& box, bool shrinks);

    std::string text;
    float fontSize = 24;
    FontWeight font = FontWeight::ExtraBold;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    bool fit = true;
    float outline = 0;
    float drop = 0;  ///< How far the outline reaches further down, as a shadow.
    Color outlineColor{0.133f, 0.149f, 0.294f};

    std::string _laidOutText;
    CachedLayout _painted;
    CachedLayout _measured;
};

}  // namespace engine
