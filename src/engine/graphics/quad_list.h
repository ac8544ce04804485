// Flat things to draw: the canvas, and sprites and text in the world.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Pixels that the renderer keeps a copy of, and takes again whenever `version` has changed.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA with alpha multiplied in, top row first.
    std::uint32_t id = 0;              ///< Tells bitmaps apart for the life of the renderer.
    std::uint32_t version = 0;
    /// When not 0: no quad shows a row below these, so the rest need not be taken, and `pixels` may hold
    /// no more than these rows.
    int usedRows = 0;
};

/// An id that no other bitmap of the process has, since a renderer outlives runtimes.
inline std::uint32_t NewBitmapId() {
    static std::atomic<std::uint32_t> last;
    return ++last;
}

struct QuadVertex {
    Vec3 position;  ///< On the canvas: screen pixels from the bottom left. In the world: metres.
    Vec2 uv;        ///< (0, 0) is the top left of the bitmap.
    std::array<std::uint8_t, 4> color;  ///< With alpha multiplied in; alpha 0 adds light.
};

/// A run of quads that share a bitmap and a clip rectangle.
struct QuadBatch {
    const Bitmap* bitmap = nullptr;
    std::uint32_t renderTexture = 0;  ///< When not 0: what a camera drew, in place of `bitmap`.
    bool clipped = false;
    Rect clip;  ///< Screen pixels from the bottom left.
    int firstQuad = 0;
    int quadCount = 0;
};

/// Quads from back to front, each four vertices around its edge.
struct QuadList {
    std::vector<QuadVertex> vertices;
    std::vector<QuadBatch> batches;
    /// Rectangles that the quads surely paint opaque, each as its four corners in the vertices' space.
    std::vector<std::array<Vec3, 4>> opaque;
};

}  // namespace engine
