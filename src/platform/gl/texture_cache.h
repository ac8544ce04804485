#pragma once

#include "engine/graphics/quad_list.h"
#include "platform/gl/frame_cache.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/render_target.h"

namespace platform {

/// The renderer's copies of bitmaps, and the textures that cameras draw on.
class TextureCache {
public:
    /// Binds a copy of `bitmap`; plain white when there is none. Gives the bitmap's height over the
    /// texture's, which may hold only the rows in use.
    float BindFlat(const engine::Bitmap* bitmap);
    /// Binds a copy that repeats and stays calm in the distance.
    void BindRepeating(const engine::Bitmap& bitmap);
    /// False when no camera has drawn that texture.
    bool BindRenderTexture(std::uint32_t id);

    RenderTarget& Target(std::uint32_t id, glm::ivec2 size);

    void EndFrame();

private:
    struct Copy {
        GlTexture texture;
        glm::ivec2 size{0};
        std::optional<std::uint32_t> version;
    };

    static float Bind(Copy& copy, const engine::Bitmap& bitmap, bool repeating);
    static void Update(Copy& copy, const engine::Bitmap& bitmap, bool repeating);

    FrameCache<Copy> _flat;
    FrameCache<Copy> _repeating;
    FrameCache<RenderTarget> _targets;
    engine::Bitmap _white{1, 1, {255, 255, 255, 255}};
    Copy _whiteCopy;
};

}  // namespace platform
