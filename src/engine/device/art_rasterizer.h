#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/graphics/quad_list.h"

namespace engine {

enum class FontWeight { SemiBold, Bold, ExtraBold };

struct GlyphRequest {
    FontWeight weight = FontWeight::Bold;
    char32_t character = 0;
    float size = 0;     ///< Pixels to the em.
    float outline = 0;  ///< Pixels by which the shape grows on every side.
    float shift = 0;    ///< The fraction of a pixel by which the pen stands to the right.
};

struct GlyphImage {
    Bitmap bitmap;  ///< White.
    int left = 0;   ///< From the pen to the bitmap's left edge.
    int top = 0;    ///< From the baseline up to the bitmap's top edge.
};

/// Turns drawings, flags and letters into pixels. What it cannot draw comes back as an empty bitmap.
class ArtRasterizer {
public:
    virtual ~ArtRasterizer() = default;

    /// The drawing keeps its proportions, so the result may be smaller on one side.
    virtual Bitmap DrawSvg(std::string_view svg, int width, int height) = 0;

    /// `country` is a two-letter code in lower case. Flags are 4:3.
    virtual bool HasFlag(std::string_view country) = 0;
    virtual Bitmap DrawFlag(std::string_view country, int width, int height) = 0;

    /// How far the pen moves, in ems.
    virtual float Advance(FontWeight weight, char32_t character) = 0;
    virtual GlyphImage DrawGlyph(const GlyphRequest& request) = 0;
};

}  // namespace engine
