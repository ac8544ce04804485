/*
 * Walks a tree of objects and paints each one's graphics before its children, so children land on
 * top. A Look carries the fade, tint, clip and movement down the walk; it is passed by value, so
 * one child's changes don't reach its siblings. Paint starts from what LookAbove gathers from the
 * parents, and Visit adds each object's own share. PaintGraphics then copies the Look into the one
 * painter that the graphics and their effects share.
 */
#include "engine/canvas/drawing/tree_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/effects.h"
#include "engine/canvas/screen.h"
#include "engine/graphics/draw_list.h"

namespace engine {

namespace {

constexpr float PressDepth = 3;
constexpr float PressedScale = 0.97f;
constexpr Color PressedTint{0.92f, 0.92f, 0.95f};
constexpr float DisabledSaturation = 0.12f;

/// A change of the world that turns or scales about `centre`.
Mat4 About(Vec3 centre, const Mat4& change) {
    // Read from the right: the centre is moved to the origin, the change is made there, and the
    // centre is moved back.
    return glm::translate(Mat4(1), centre) * change * glm::translate(Mat4(1), -centre);
}

Mat4 PressedIn(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    const Vec3 centre = transform.TransformPoint({LocalRectOf(object).Center(), 0});
    // The object's own y axis carries its scale, so at a scale of 2 the three units become six in
    // the world.
    const Vec3 down = -PressDepth * Vec3(transform.LocalToWorld()[1]);
    return About(centre, glm::scale(glm::translate(Mat4(1), down), Vec3(PressedScale)));
}

template <class T, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        // The cast also finds derived types, so asking for Graphic visits every kind of graphic,
        // in component order.
        auto* wanted = dynamic_cast<T*>(component.get());
        if (wanted && wanted->Enabled()) visit(*wanted);
    }
}

}  // namespace

void TreePainter::Paint(const SceneObject& top) {
    _painter.onScreen = _view == nullptr;
    Visit(top, LookAbove(top));
}

TreePainter::Look TreePainter::LookAbove(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return {};
    // Climbs to the root first, so groups and masks apply from the outermost inwards. The object
    // itself is left out, as Visit adds its share.
    Look look = LookAbove(*parent);
    ApplyGroupAndMask(*parent, look);
    return look;
}

void TreePainter::ApplyGroupAndMask(const SceneObject& object, Look& look) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->Enabled()) look.tint.a *= group->Alpha();

    if (!IsMasking(object)) return;
    const Rect own = WorldBounds(object.GetTransform().LocalToWorld(), LocalRectOf(object));
    const Rect outer = look.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Where the two don't overlap, the inner max stops the clip from turning inside out: 0 to 10
    // within 20 to 30 becomes 20 to 20. The clip stays set but empty, so nothing below shows.
    look.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
}

void TreePainter::Visit(const SceneObject& object, Look look) {
    ApplyGroupAndMask(object, look);
    // A group faded to 0 ends the walk here, for its children too.
    if (!(look.tint.a > 0)) return;

    float pressDepth = 0;
    ForEachEnabled<Control>(object, [&](const Control& control) {
        if (control.LooksDisabled()) look.saturation = DisabledSaturation;
        if (!control.LooksPressed()) return;
        // PressedIn works from the unadjusted transform, so it goes on the right, to act before
        // what the parents' adjustment does.
        look.adjustment = look.adjustment.value_or(Mat4(1)) * PressedIn(object);
        look.tint = look.tint * PressedTint;
        pressDepth = PressDepth;
    });
    // Comes after the controls, because FaceCamera leaves alone an object that already has an
    // adjustment.
    if (_view) FaceCamera(object, look);

    PaintGraphics(object, look, pressDepth);
    for (const auto& child : object.Children()) {
        // Only children are tested, so a canvas that is a layer apart can still be painted by
        // passing it to Paint as the top.
        if (child->ActiveSelf() && !IsLayerApart(*child)) Visit(*child, look);
    }
}

void TreePainter::FaceCamera(const SceneObject& object, Look& look) const {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    // An adjustment from above already turns this object along with its parent; a second turn
    // would break up the group.
    if (look.adjustment || !graphic || !graphic->Billboard()) return;
    const Transform& transform = object.GetTransform();
    // The conjugate takes out the object's own rotation before the camera's is put in, about the
    // object's position.
    look.adjustment =
        About(transform.Position(), glm::mat4_cast(_view->rotation * glm::conjugate(transform.Rotation())));
}

void TreePainter::PaintGraphics(const SceneObject& object, const Look& look, float pressDepth) {
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        const Mat4& localToWorld = object.GetTransform().LocalToWorld();
        _painter.matrix = look.adjustment ? *look.adjustment * localToWorld : localToWorld;
        _painter.density = DensityFor(_painter.matrix);
        // A density of 0 means a graphic scaled to nothing or behind the camera.
        if (!(_painter.density > 0)) return;
        _painter.tint = look.tint;
        _painter.saturation = look.saturation;
        _painter.pressDepth = pressDepth;
        // `additive` is not reset here, so an effect that turns it on must turn it off again.
        _painter.clip = look.clip;

        ForEachEnabled<GraphicEffect>(object,
                                      [&](GraphicEffect& effect) { effect.PaintBehind(_painter, graphic); });
        graphic.Paint(_painter);
        ForEachEnabled<GraphicEffect>(object,
                                      [&](GraphicEffect& effect) { effect.PaintInFront(_painter, graphic); });
    });
}

// Something that grows or comes nearer changes its pictures only at each doubling.
float TreePainter::DensityFor(const Mat4& matrix) const {
    const float scale = std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
    if (!(scale > 0)) return 0;

    if (!_view) {
        // A pop or a punch keeps the pictures of the size at which it comes to rest.
        constexpr float MostMagnified = 1.3f;
        // At a screen scale of 1, a scale of 1.2 still gives a density of 1, while 1.4 goes up to
        // 2.
        const float doublings = std::ceil(std::log2(scale / Screen::Scale() / MostMagnified));
        // Keeps the pictures between half and eight times the screen's scale.
        return Screen::Scale() * std::exp2(Clamp(doublings, -1.0f, 3.0f));
    }

    constexpr float Nearest = 0.5f;
    const float depth = (_view->projection * _view->worldToCamera * matrix[3]).w;
    // With a viewport 1080 high, a projection factor of 1 and a depth of 4, a metre covers 135
    // pixels; a scale of 0.01 makes that 1.35 to the unit, rounded up to 2. The least depth stops
    // the density from soaring as the camera comes close.
    const float pixelsToMetre =
        _view->viewport.Size().y / 2 * _view->projection[1][1] / std::max(depth, Nearest);
    return depth > 0 ? std::exp2(std::ceil(std::log2(pixelsToMetre * scale))) : 0;
}

bool IsLayerApart(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    // An enabled nested canvas of order 0 is painted in its parent's walk like any other object.
    return canvas && (!canvas->Enabled() || canvas->SortingOrder() != 0);
}

bool IsMasking(const SceneObject& object) {
    const Ref<Mask> mask = object.GetComponent<Mask>();
    return mask && mask->Enabled();
}

}  // namespace engine
