#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

class Camera;
class Drawable;
class Highlight;
class MeshRenderer;
class SceneObject;

/// Turns the scenes into a draw list for the renderer. It looks at them only in frames that are drawn,
/// and keeps its memory from one to the next.
class Graphics {
public:
    /// That of the current runtime, which draws from the first call on.
    static Graphics& Current();

    Graphics();

    /// What the camera sees now, at that many pixels; clear where there is no renderer.
    Bitmap Capture(const Camera& camera, int width, int height);

private:
    struct Solid {
        MeshRenderer* renderer;
        const Highlight* highlight;
    };

    struct Flat {
        int order;
        float nearness;
        std::size_t index;

        auto operator<=>(const Flat&) const = default;
    };

    void DrawFrame();
    void Survey();
    void Survey(const SceneObject& object, const Highlight* highlight);
    void Fill(View& view, const Camera& camera);
    void AddMeshes(View& view, const Camera& camera) const;
    void AddDrawables(View& view, const Camera& camera);

    std::uint64_t _surveyedVersion = 0;
    std::vector<Solid> _solids;
    std::vector<Drawable*> _drawables;
    std::vector<Flat> _flats;
    std::vector<const Camera*> _cameras;
    std::vector<View> _views;
};

}  // namespace engine
