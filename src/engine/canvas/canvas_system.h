#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/press_router.h"
#include "engine/graphics/quad_list.h"

namespace engine {

class LayoutGroup;
class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

/// The enabled canvases of the runtime, and their part of a frame: presses, layout and painting.
class CanvasSystem {
public:
    static CanvasSystem& Current();

    CanvasSystem();

    /// The foremost object that takes a press at this screen point: a control or a graphic.
    Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    /// The control on which the latest press began; empty when it began anywhere else.
    Ref<SceneObject> SelectedObject() const { return _presses.Selected(); }

    /// The quads are good until the next call.
    const QuadList& Paint();

    void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, Ref(canvas)); }
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

private:
    void FollowScreen();
    void LayOut();
    /// The canvases that are drawn on their own, from back to front.
    std::span<Canvas* const> Layers();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<LayoutGroup>> _groups;
    std::vector<Canvas*> _layers;
    Vec2 _screenSize{0};
    PressRouter _presses;
    QuadList _quads;
};

}  // namespace engine
