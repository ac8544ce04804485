#pragma once

#include <memory>

#include "engine/device/art_rasterizer.h"

namespace platform {

/// Draws with SDL_image and FreeType, from the font and the flags that the system has installed.
/// It needs neither a window nor GL. Construction throws when the font is missing.
class SystemArt final : public engine::ArtRasterizer {
public:
    SystemArt();
    ~SystemArt() override;

    engine::Bitmap DrawSvg(std::string_view svg, int width, int height) override;
    bool HasFlag(std::string_view country) override;
    engine::Bitmap DrawFlag(std::string_view country, int width, int height) override;
    float Advance(engine::FontWeight weight, char32_t character) override;
    engine::GlyphImage DrawGlyph(const engine::GlyphRequest& request) override;

private:
    std::unique_ptr<class FontFamily> _fonts;
};

}  // namespace platform
