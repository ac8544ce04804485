#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <array>
#include <memory>

#include "engine/device/art_rasterizer.h"

namespace platform {

/// The game's typeface in its three weights. Nothing is hinted, so a text is equally wide at every size.
class FontFamily {
public:
    FontFamily();

    float Advance(engine::FontWeight weight, char32_t character);
    engine::GlyphImage Draw(const engine::GlyphRequest& request);

private:
    /// Null when the glyph cannot be read. The outline is in font units.
    FT_GlyphSlot Load(engine::FontWeight weight, char32_t character);

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> _stroker{nullptr, FT_Stroker_Done};
    std::array<FT_Face, 3> _faces{};  ///< The library frees them.
};

}  // namespace platform
