#pragma once

#include <unordered_map>

#include "engine/device/art_rasterizer.h"

namespace engine {

/// The widths of characters, in ems. All digits take the same room, so a counter does not tremble.
/// Without a rasterizer every character is half an em wide.
class FontMetrics {
public:
    static constexpr float CapitalHeight = 0.73f;
    static constexpr float LineHeight = 1.16f;

    struct Cell {
        float advance = 0;
        float inset = 0;  ///< From the start of the cell to the pen.
    };

    explicit FontMetrics(ArtRasterizer* art) : _art(art) {}

    Cell Of(FontWeight weight, char32_t character);

private:
    Cell Measure(FontWeight weight, char32_t character) const;

    ArtRasterizer* _art;
    std::unordered_map<std::uint32_t, Cell> _cells;
};

}  // namespace engine
