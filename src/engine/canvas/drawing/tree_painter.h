#pragma once

#include "engine/canvas/drawing/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct View;

/// Paints the graphics of an object and of all below it, parents first, as the groups, masks and controls
/// among them would have them look.
class TreePainter {
public:
    /// Without a view it paints for the screen.
    explicit TreePainter(QuadList& list, const View* view = nullptr) : _painter(list), _view(view) {}

    void Paint(const SceneObject& top);

private:
    /// What an object hands down to its children.
    struct Look {
        std::optional<Mat4> adjustment;  ///< Applied to the world: a billboard's turn, a button's press.
        Color tint;
        float saturation = 1;
        std::optional<Rect> clip;
    };

    static Look LookAbove(const SceneObject& object);
    static void ApplyGroupAndMask(const SceneObject& object, Look& look);
    void Visit(const SceneObject& object, Look look);
    void FaceCamera(const SceneObject& object, Look& look) const;
    void PaintGraphics(const SceneObject& object, const Look& look, float pressDepth);
    float DensityFor(const Mat4& matrix) const;

    Painter _painter;
    const View* _view;
};

/// Whether a nested canvas keeps the object out of its parent's turn: it is off, or has an order of its own.
bool IsLayerApart(const SceneObject& object);
bool IsMasking(const SceneObject& object);

}  // namespace engine
