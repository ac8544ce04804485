/*
 * Runs the canvases' share of a frame. In the input phase it refits the roots to a changed screen
 * and then routes presses; in the layout phase it arranges the layout groups; `Paint` gathers the
 * quads. Hit testing and painting both work from `Layers`, one from front to back and the other
 * from back to front, so what is painted last is pressed first.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/controls/control.h"
#include "engine/canvas/drawing/tree_painter.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

bool TakesPress(const Component& component, Vec2 local) {
    // A control is judged by its own rule alone and never falls through to the test for graphics.
    if (const auto* control = dynamic_cast<const Control*>(&component))
        return control->TakesPresses() && control->PressRect().Contains(local);
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->RaycastTarget() && graphic->LocalRect().Contains(local);
}

Vec2 ToLocal(const SceneObject& object, Vec2 screenPoint) {
    return object.GetTransform().InverseTransformPoint({screenPoint, 0});
}

/// Whether presses at this point can get to the object and to what lies below it.
bool LetsPressesIn(const SceneObject& object, Vec2 screenPoint) {
    const Vec3 scale = object.GetTransform().LocalScale();
    // A scale of 0 leaves no area to press, and such a transform has no inverse for `ToLocal`.
    if (!object.ActiveSelf() || scale.x == 0 || scale.y == 0) return false;
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return !(group && group->Enabled() && !group->BlocksRaycasts()) &&
           (!IsMasking(object) || LocalRectOf(object).Contains(ToLocal(object, screenPoint)));
}

bool LetsPressesInFromAbove(const SceneObject& object, Vec2 screenPoint) {
    return LetsPressesIn(object, screenPoint) &&
           (!object.Parent() || LetsPressesInFromAbove(*object.Parent(), screenPoint));
}

SceneObject* ForemostAt(SceneObject& object, Vec2 screenPoint) {
    // The last child is the foremost, and children are tried before the object itself.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        // A layer apart is left out here because `ObjectAt` tries it in its own place among the
        // layers.
        if (!LetsPressesIn(child, screenPoint) || IsLayerApart(child)) continue;
        if (SceneObject* found = ForemostAt(child, screenPoint)) return found;
    }
    const Vec2 local = ToLocal(object, screenPoint);
    const auto takesPress = [local](const auto& component) {
        return component->Enabled() && TakesPress(*component, local);
    };
    return std::ranges::any_of(object.Components(), takesPress) ? &object : nullptr;
}

}  // namespace

CanvasSystem& CanvasSystem::Current() {
    static RunLocal<CanvasSystem> system;
    return *system;
}

CanvasSystem::CanvasSystem() : _screenSize(Screen::Size()) {
    Runtime::Current().OnPhase(Phase::CanvasInput, [this, &input = Input::State()] {
        // The canvases are fitted first, so that presses are tested against the rectangles of the
        // current screen.
        FollowScreen();
        _presses.Route(input);
    });
    Runtime::Current().OnPhase(Phase::Layout, [this] { LayOut(); });
}

Ref<SceneObject> CanvasSystem::ObjectAt(Vec2 screenPoint) {
    const auto layers = Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        SceneObject& top = (*layer)->GetObject();
        // The search starts at the layer's top object, so inactive parents, masks and canvas
        // groups above it have to be checked separately.
        if (!LetsPressesInFromAbove(top, screenPoint)) continue;
        if (SceneObject* found = ForemostAt(top, screenPoint)) return found;
    }
    return {};
}

const QuadList& CanvasSystem::Paint() {
    FollowScreen();
    _quads.vertices.clear();
    _quads.batches.clear();
    _quads.opaque.clear();
    for (Canvas* layer : Layers()) Guarded(layer, [&] { TreePainter(_quads).Paint(layer->GetObject()); });
    return _quads;
}

void CanvasSystem::Add(LayoutGroup& group) {
    _groups.emplace_back(group);
}

void CanvasSystem::Remove(LayoutGroup& group) {
    std::erase(_groups, Ref(group));
}

void CanvasSystem::FollowScreen() {
    // The new size is stored as the old one is compared, so the canvases are refitted once for
    // each change.
    if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas> canvas : _canvases) canvas->FitToScreen();
}

void CanvasSystem::LayOut() {
    for (const Ref<LayoutGroup> group : _groups) Guarded(group, [&] { group->Arrange(); });
}

// The span looks into `_layers`, which the next call fills anew.
std::span<Canvas* const> CanvasSystem::Layers() {
    _layers.clear();
    for (const Ref<Canvas> canvas : _canvases) {
        // A nested canvas of order 0 belongs to the layer around it.
        if (canvas->SortingOrder() == 0 && !canvas->IsRoot()) continue;
        // Equal orders keep the order in which they were added: 0, 5, 0 becomes 0, 0, 5, with the
        // later 0 in front of the earlier.
        _layers.insert(std::ranges::upper_bound(_layers, canvas->SortingOrder(), {}, &Canvas::SortingOrder),
                       canvas.Get());
    }
    return _layers;
}

}  // namespace engine
