/*
 * Turns rectangles in a graphic's own units into batched, coloured quads. Add drops what is empty
 * or invisible, cuts the rest by the half-planes in force, extends or opens a batch, and writes
 * the corners through ToVertex. The matrix, tint, clip and other public settings are read at each
 * call, so they must be set before painting. Hides adds no quads, but records a rectangle that
 * covers what is behind it.
 */
#include "engine/canvas/drawing/painter.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast within 0 to 255, and the added half rounds to the nearest
    // step: 0.5 becomes 128.
    return static_cast<std::uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f));
}

bool CanShare(const QuadBatch& a, const QuadBatch& b) {
    return a.bitmap == b.bitmap && a.renderTexture == b.renderTexture && a.clipped == b.clipped &&
           a.clip == b.clip;
}

}  // namespace

void Painter::Quad(const Rect& rect, const Bitmap* page, const Rect& uv, const Brush& brush) {
    if (page) Add(rect, uv, brush, {.bitmap = page});
}

void Painter::TextureQuad(const Rect& rect, std::uint32_t renderTexture, const Brush& brush) {
    // The picture's v runs downwards here, from 1 at the lower edge to 0 at the upper one.
    Add(rect, {{0, 1}, {1, 0}}, brush, {.renderTexture = renderTexture});
}

void Painter::Hides(const Rect& rect, const Brush& brush) {
    const bool opaque = brush.top.a >= 1 && brush.bottom.a >= 1 && tint.a >= 1 && !additive;
    // A cut or a clip may leave part of the rectangle unpainted, so under either nothing is
    // claimed to be hidden.
    if (!opaque || _cutCount > 0 || clip || rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    auto& corners = _list.opaque.emplace_back();
    const std::array<Vec2, 4> points{rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[i] = matrix * Vec4(points[i], 0, 1);
        if (onScreen) corners[i].z = 0;
    }
}

bool Painter::IsPixelExact() const {
    // Divided by the density, the two axes must come out as (1, 0) and (0, 1). A scale of 2 at a
    // density of 2 passes, a quarter turn does not.
    const Vec4 error = Vec4(Vec2(matrix[0]), Vec2(matrix[1])) / density - Vec4(1, 0, 0, 1);
    return onScreen && glm::dot(error, error) < 1e-6f;
}

void Painter::Add(const Rect& rect, const Rect& uv, const Brush& brush, QuadBatch source) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    if (brush.top.a <= 0 && brush.bottom.a <= 0) return;

    Polygon polygon{{{rect.min, uv.min},
                     {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
                     {rect.max, uv.max},
                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}}};
    std::size_t count = 4;
    // Cutting a convex polygon adds at most one corner, so four corners and six cuts fit the ten
    // places of a Polygon.
    for (std::size_t i = 0; i < _cutCount; ++i) count = CutPolygon(polygon, count, _cuts[i]);
    if (count < 3) return;

    source.clipped = clip.has_value();
    source.clip = clip.value_or(Rect{});
    // Counts in fours, so whatever else appends to this list must add whole quads too.
    source.firstQuad = static_cast<int>(_list.vertices.size() / 4);
    // Only the last batch may be extended, since joining an earlier one would change the order of
    // painting.
    if (_list.batches.empty() || !CanShare(_list.batches.back(), source)) _list.batches.push_back(source);

    // A fan of quads; an odd corner at the end makes one with two corners in the same place.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        // Five corners give the quads 0 1 2 3 and 0 3 4 4.
        for (const std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, count - 1)}) {
            _list.vertices.push_back(ToVertex(polygon[corner], brush));
        }
        ++_list.batches.back().quadCount;
    }
}

std::size_t Painter::CutPolygon(Polygon& polygon, std::size_t count, HalfPlane plane) {
    Polygon kept{};
    std::size_t keptCount = 0;
    const auto keep = [&](const Corner& corner) {
        if (keptCount < kept.size()) kept[keptCount++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % count];
        const float fromDepth = glm::dot(plane.normal, from.position) - plane.distance;
        const float toDepth = glm::dot(plane.normal, to.position) - plane.distance;
        if (fromDepth > 0) keep(from);
        if ((fromDepth > 0) != (toDepth > 0)) {
            // The depths lie on different sides here, so the divisor is not zero. Depths of 3 and
            // -1 put the new corner at 0.75 of the way.
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    polygon = kept;
    return keptCount;
}

QuadVertex Painter::ToVertex(const Corner& corner, const Brush& brush) const {
    Color color = brush.At(corner.position.y);
    if (additive) color = Color::White().WithAlpha(color.a);
    if (saturation < 1) {
        // A cool grey, to sit with the palette's shade.
        const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        const Color grey{light, 0.03f + 0.97f * light, 0.3f + 0.7f * light, color.a};
        color = Lerp(grey, color, saturation);
    }
    color = color * tint;
    const float alpha = Clamp01(color.a);

    Vec3 position = matrix * Vec4(corner.position, 0, 1);
    if (onScreen) position.z = 0;
    // Colours are multiplied by their alpha. Additive light stores an alpha of 0, which under a
    // premultiplied blend adds to what is behind without dimming it.
    return {position,
            corner.uv,
            {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
             ToByte(additive ? 0 : alpha)}};
}

}  // namespace engine
