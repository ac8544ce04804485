#pragma once

#include <optional>
#include <span>

#include "engine/canvas/atlas/atlas.h"
#include "engine/math/color.h"

namespace engine {

/// The side of a line that is kept: the points where `dot(normal, point) >= distance`.
struct HalfPlane {
    Vec2 normal{0};
    float distance = 0;
};

/// A colour, or a blend from one at the top of a span to another at its bottom.
struct Brush {
    Brush(Color color) : top(color), bottom(color) {}
    Brush(Color top, Color bottom, const Rect& span) : top(top), bottom(bottom), span(span) {}

    Color At(float y) const {
        return top == bottom ? top : Lerp(bottom, top, InverseLerp(span.min.y, span.max.y, y));
    }

    Color top;
    Color bottom;
    Rect span;
};

/// Adds the quads of one graphic after another to a list. Set what applies to the graphic, then paint in
/// the graphic's own units.
class Painter {
public:
    explicit Painter(QuadList& list) : _list(list) {}

    void Quad(const Rect& rect, const AtlasRegion& region, const Brush& brush) {
        Quad(rect, region.page, region.uv, brush);
    }
    void Quad(const Rect& rect, const Bitmap* page, const Rect& uv, const Brush& brush);
    /// What a camera drew.
    void TextureQuad(const Rect& rect, std::uint32_t renderTexture, const Brush& brush);
    /// Tells what is behind that the rectangle, painted with the brush, hides it entirely.
    void Hides(const Rect& rect, const Brush& brush);

    /// For quads that are made elsewhere.
    QuadList& List() { return _list; }

    /// Runs `paint`, keeping only what falls inside `plane`. Cuts nest.
    template <class Function>
    void Cut(HalfPlane plane, Function paint) {
        _cuts.at(_cutCount++) = plane;
        paint();
        --_cutCount;
    }

    /// Whether pictures drawn at `density` land on the screen unturned and unscaled.
    bool IsPixelExact() const;
    /// The point on the screen, for a painter that is pixel exact, and back.
    Vec2 ToPixels(Vec2 point) const { return Vec2(matrix[3]) + point * density; }
    Vec2 FromPixels(Vec2 pixels) const { return (pixels - Vec2(matrix[3])) / density; }

    Mat4 matrix{1};
    float density = 1;  ///< The pixels to a unit at which pictures are taken from the atlas.
    bool onScreen = true;
    Color tint;
    float saturation = 1;
    float pressDepth = 0;   ///< How far the graphic has been moved down as the face of a pressed control.
    bool additive = false;  ///< Adds white light in the shape of what is painted.
    std::optional<Rect> clip;

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    static constexpr std::size_t MostCuts = 6;
    using Polygon = std::array<Corner, 4 + MostCuts>;

    static std::size_t CutPolygon(Polygon& polygon, std::size_t count, HalfPlane plane);
    void Add(const Rect& rect, const Rect& uv, const Brush& brush, QuadBatch source);
    QuadVertex ToVertex(const Corner& corner, const Brush& brush) const;

    QuadList& _list;
    std::array<HalfPlane, MostCuts> _cuts;
    std::size_t _cutCount = 0;
};

}  // namespace engine
