/*
 * Measures a character once for each weight and keeps the result.
 */
#include "engine/canvas/text/font_metrics.h"

namespace engine {

FontMetrics::Cell FontMetrics::Of(FontWeight weight, char32_t character) {
    // The weight takes the two low bits of the key, so its values must stay below 4.
    const auto [cell, isNew] = _cells.try_emplace(character << 2 | static_cast<std::uint32_t>(weight));
    if (isNew) cell->second = Measure(weight, character);
    return cell->second;
}

FontMetrics::Cell FontMetrics::Measure(FontWeight weight, char32_t character) const {
    if (!_art) return {0.5f, 0};
    const float advance = _art->Advance(weight, character);
    if (character < U'0' || character > U'9') return {advance, 0};
    const float digit = _art->Advance(weight, U'0');
    // Centres a narrower digit: 0.4 in a cell of 0.6 is inset by 0.1.
    return {digit, (digit - advance) / 2};
}

}  // namespace engine
