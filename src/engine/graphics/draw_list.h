// Everything that one frame shows, in terms that need no knowledge of scenes or of GL.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/quad_list.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct Mesh;

/// How many differently tinted kinds of part a mesh can have.
inline constexpr int TintSlots = 4;

/// What a material and a renderer make of a mesh's own colours.
struct Surface {
    Color color;                         ///< Multiplies every part. Alpha below 1 lets the back through.
    std::array<Color, TintSlots> tints;  ///< Multiply the parts marked with their slot.
    Color glow = Color::Clear();         ///< Light of its own, as strong as its alpha.
    Color outline = Color::Clear();
    float outlineWidth = 0;  ///< Metres.
    Color halo = Color::Clear();
    float haloWidth = 0;  ///< Metres beyond the outline.
    bool lit = true;
    bool fogged = true;
    /// Laid over the mesh from above, repeating: uv = (x, z) * textureScale + textureOffset.
    const Bitmap* texture = nullptr;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    Mat4 world{1};
    Surface surface;
};

/// The sky, the fog and the light.
struct Atmosphere {
    Color skyTop{0.25f, 0.64f, 1.0f};
    Color skyHorizon{0.82f, 0.94f, 1.0f};  ///< Also the colour of the fog.
    float skyHeight = 0.3f;                ///< The sine of the elevation at which `skyTop` is reached.
    float fogStart = 30;
    float fogEnd = 160;  ///< There is no fog unless this lies beyond the start.
    Vec3 towardsSun{-0.46f, 0.77f, -0.44f};
    Color sun{1.07f, 1.03f, 0.95f};     ///< The light on a side that faces the sun.
    Color shade{0.70f, 0.73f, 0.92f};   ///< On a side that faces away from it,
    Color bounce{0.62f, 0.58f, 0.70f};  ///< and on one that faces down.
    float rim = 0.18f;
};

/// What a view shows where it draws nothing.
enum class Background { Sky, Color, None };

/// What one camera sees.
struct View {
    Mat4 worldToCamera{1};
    Mat4 projection{1};
    Vec3 position{0};
    Quat rotation = NoRotation;  ///< Turns something flat to face the camera.
    Rect viewport;               ///< Pixels from the bottom left of the screen or of the texture.
    /// The part of the viewport that is drawn: the rows at its top and bottom that later views and the
    /// canvas surely hide are left out.
    Rect drawn;
    /// When not 0: the view fills a texture of the viewport's size, which quads name by this number.
    std::uint32_t renderTexture = 0;
    Background background = Background::Sky;
    Color backgroundColor;
    Atmosphere atmosphere;

    std::vector<MeshDraw> meshes;
    QuadList quads;         ///< In the world, after the meshes and hidden by those in front.
    QuadList overlayQuads;  ///< In the world, over everything of this view.
};

/// A frame. What it points to need only last until it has been drawn.
struct DrawList {
    Vec2 screenSize{0};
    std::span<const View> views;       ///< In the order in which they cover each other.
    const QuadList* canvas = nullptr;  ///< Over every view.
};

}  // namespace engine
