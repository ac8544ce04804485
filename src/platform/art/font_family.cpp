/*
 * Opens the font files with FreeType and turns single characters into advance widths or coverage
 * bitmaps. Both start from an outline in font units: Advance divides its width by the em, while
 * Draw scales, shifts, optionally strokes and then renders it. A face has one glyph slot, which
 * the next load overwrites, so Draw takes a copy before converting. Faces and stroker are shared
 * between calls, which therefore must not overlap.
 */
#include "platform/art/font_family.h"

#include <fmt/core.h>

#include FT_GLYPH_H
#include FT_OUTLINE_H

namespace platform {
using namespace engine;

namespace {

// The order must match the values of FontWeight, which Load uses as the index.
constexpr std::array FontFiles{"/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf",
                               "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",
                               "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"};

/// The typeface stands its inverted marks on the baseline, where "¡" reads as an "i".
constexpr float InvertedMarkDrop = 0.17f;

using GlyphHandle = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// FreeType's conversions replace the glyph they are given.
template <class Convert>
bool Replace(GlyphHandle& glyph, Convert convert) {
    // On success FreeType destroys the old glyph, so the handle must not own it during the call.
    // On failure the pointer is unchanged and the handle takes it back.
    FT_Glyph converted = glyph.release();
    const bool done = convert(&converted) == 0;
    glyph.reset(converted);
    return done;
}

// FreeType counts 64 steps to the pixel, so 1.5 pixels become 96.
FT_Pos ToSubpixels(float pixels) {
    return RoundToInt(pixels * 64);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    GlyphImage image{.left = glyph.left, .top = glyph.top};
    image.bitmap.width = static_cast<int>(glyph.bitmap.width);
    image.bitmap.height = static_cast<int>(glyph.bitmap.rows);
    for (int y = 0; y < image.bitmap.height; ++y) {
        for (int x = 0; x < image.bitmap.width; ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // The same coverage in all four channels is white with its alpha multiplied in.
            image.bitmap.pixels.insert(image.bitmap.pixels.end(), 4, coverage);
        }
    }
    return image;
}

}  // namespace

FontFamily::FontFamily() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    _library.reset(library);

    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("cannot start FreeType");
    // Declared after `_library`, the stroker is destroyed before it, also when a face below fails
    // and the constructor throws.
    _stroker.reset(stroker);

    for (std::size_t i = 0; i < _faces.size(); ++i) {
        if (FT_New_Face(library, FontFiles[i], 0, &_faces[i]) != 0) {
            throw std::runtime_error(fmt::format("cannot read {}: install fonts-dosis", FontFiles[i]));
        }
    }
}

// A character that the font lacks is no failure: FreeType then loads the font's missing-glyph
// shape.
FT_GlyphSlot FontFamily::Load(FontWeight weight, char32_t character) {
    const FT_Face face = _faces[static_cast<std::size_t>(weight)];
    return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
}

float FontFamily::Advance(FontWeight weight, char32_t character) {
    const FT_GlyphSlot slot = Load(weight, character);
    // The result is in ems: 500 units of a 1000-unit em give 0.5, to be multiplied by the text's
    // size.
    return slot ? static_cast<float>(slot->metrics.horiAdvance) / slot->face->units_per_EM : 0;
}

GlyphImage FontFamily::Draw(const GlyphRequest& request) {
    const FT_GlyphSlot slot = Load(request.weight, request.character);
    if (!slot) return {};

    // A 16.16 factor from font units to 1/64 pixels. At size 20 with 1000 units to the em it is
    // 83886, which takes 500 units to 640, or 10 pixels.
    const FT_Fixed scale = RoundToInt(65536.0 * 64 * request.size / slot->face->units_per_EM);
    const FT_Matrix toSubpixels{scale, 0, 0, scale};
    FT_Outline_Transform(&slot->outline, &toSubpixels);
    const bool inverted = request.character == U'¡' || request.character == U'¿';
    // Outlines grow upwards, so the negative offset lowers the mark, at size 100 by 17 pixels.
    FT_Outline_Translate(&slot->outline, ToSubpixels(request.shift),
                         inverted ? -ToSubpixels(InvertedMarkDrop * request.size) : 0);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(slot, &copy) != 0) return {};
    GlyphHandle glyph(copy, FT_Done_Glyph);

    if (request.outline > 0) {
        FT_Stroker_Set(_stroker.get(), ToSubpixels(request.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeping the outer border alone gives the whole shape grown by the outline, not a ring.
        // If stroking fails, the plain glyph is drawn.
        Replace(glyph, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, _stroker.get(), false, true); });
    }
    if (!Replace(glyph,
                 [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); })) {
        return {};
    }
    return ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

}  // namespace platform
