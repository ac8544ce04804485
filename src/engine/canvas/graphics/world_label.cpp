/*
 * Decides in each layout phase which labels in the world are drawn. `WorldLabels` has each enabled
 * label measure its rectangle on the main camera's screen, sorts them by rank and nearness, and
 * goes down the list, hiding each one that meets a label already accepted. The outcome stays in
 * the label and favours the drawn ones in the next frame, which keeps them from flickering.
 */
#include "engine/canvas/graphics/world_label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/graphics/graphic.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

/// Whether the two cover some of the same pixels; touching edges do not.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Grows `bounds` by the graphics of the object and of all below it that are painted with it, as the
/// painter places them: turned to the camera from the first one that is a billboard on. False when a
/// corner lies behind the camera.
bool AddPainted(const SceneObject& object, const Camera& camera, const Camera::ScreenProjector& toScreen,
                std::optional<Mat4> turn, std::optional<Rect>& bounds) {
    const Transform& transform = object.GetTransform();
    const Ref<Graphic> first = object.GetComponent<Graphic>();
    // `turn` is passed by value: it holds for everything below this object but not for its
    // siblings. Once set, it is not replaced by a billboard further down.
    if (!turn && first && first->Billboard()) {
        const Vec3 centre = transform.Position();
        const Quat facing = camera.GetTransform().Rotation() * glm::conjugate(transform.Rotation());
        // Takes off the object's own rotation and puts on the camera's, about the object's
        // position, so whatever hangs below swings around that same point.
        turn = glm::translate(Mat4(1), centre) * glm::mat4_cast(facing) * glm::translate(Mat4(1), -centre);
    }
    const Mat4 matrix = turn ? *turn * transform.LocalToWorld() : transform.LocalToWorld();
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // Passes over this graphic only; those on the children still count.
        if (!graphic || !graphic->Enabled() || !(graphic->Alpha() > 0)) continue;
        const Rect local = graphic->PaintedRect();
        if (!(local.Size().x > 0) || !(local.Size().y > 0)) continue;
        // All four are needed, since after turning and projecting any of them may be the
        // outermost.
        for (const Vec2 corner :
             {local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
            const Vec3 point = toScreen(Vec3(matrix * Vec4(corner, 0, 1)));
            // A point behind the camera has no usable place on the screen, so the whole
            // measurement is given up. `bounds` may be half grown by then and must not be used.
            if (!(point.z > 0)) return false;
            const Vec2 onScreen(point);
            bounds = bounds ? Rect{glm::min(bounds->min, onScreen), glm::max(bounds->max, onScreen)}
                            : Rect{onScreen, onScreen};
        }
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf() && !AddPainted(*child, camera, toScreen, turn, bounds)) return false;
    }
    return true;
}

}  // namespace

void WorldLabel::Describe(Type<WorldLabel>& type) {
    type.Field("rank", &WorldLabel::rank);
}

void WorldLabel::OnEnable() {
    _graphic = GetComponent<Graphic>();
    WorldLabels::Current().Add(*this);
}

void WorldLabel::OnDisable() {
    WorldLabels::Current().Remove(*this);
    // Brings the graphic back, as a label outside the list is no longer settled and would
    // otherwise stay hidden.
    SetGivesWay(false);
    _screenRect.reset();
}

void WorldLabel::Measure(const Camera& camera, const Camera::ScreenProjector& toScreen) {
    // Cleared first, so that each early return below leaves the label without a rectangle.
    _screenRect.reset();
    if (!_graphic || !camera.Sees(*_graphic)) return;
    _depth = toScreen(GetTransform().Position()).z;
    if (!(_depth > 0)) return;
    std::optional<Rect> bounds;
    if (AddPainted(GetObject(), camera, toScreen, std::nullopt, bounds) && bounds && bounds->Size().x > 0 &&
        bounds->Size().y > 0)
        _screenRect = bounds;
}

void WorldLabel::SetGivesWay(bool givesWay) {
    _givesWay = givesWay;
    if (_graphic) _graphic->SetLeftOut(givesWay);
}

WorldLabels& WorldLabels::Current() {
    static RunLocal<WorldLabels> labels;
    return *labels;
}

WorldLabels::WorldLabels() {
    // The callback keeps `this`, so the object must stay where it is for as long as the phase can
    // run.
    Runtime::Current().OnPhase(Phase::Layout, [this] { Settle(); });
}

void WorldLabels::Settle() {
    _placed.clear();
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Camera::ScreenProjector> toScreen =
        camera ? std::optional(camera->WorldToScreen()) : std::nullopt;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        const Ref<WorldLabel> label = _labels[i];
        if (!label) continue;
        if (camera) Guarded(label, [&] { label->Measure(*camera, *toScreen); });
        if (!label->_screenRect) {
            // A label out of view counts as drawn, so on its return it has the lead and needs no
            // margin.
            label->SetGivesWay(false);
            continue;
        }
        // Of two with the same rank, one drawn at 10 m counts as 9 and stays ahead of a hidden one
        // at 9.5 m. The hidden one has to come nearer than 9 m to pass it.
        const float lead = label->_givesWay ? 0 : WorldLabel::Lead;
        _placed.push_back({label->rank, label->_depth - lead, i, label.Get()});
    }
    std::ranges::sort(_placed, [](const Placed& a, const Placed& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.depth != b.depth) return a.depth < b.depth;
        // The sort is not stable, so without the index equal labels could swap places from frame
        // to frame.
        return a.index < b.index;
    });
    _shown.clear();
    for (const Placed& placed : _placed) {
        const Rect& rect = *placed.label->_screenRect;
        // `_givesWay` still holds the last frame's outcome here, so this has to come before
        // `SetGivesWay`. A hidden label 40 pixels high needs 6 pixels of clear room on every side.
        const Vec2 margin(placed.label->_givesWay ? rect.Size().y * WorldLabel::ReturnMargin : 0);
        const Rect room{rect.min - margin, rect.max + margin};
        const bool meets =
            std::ranges::any_of(_shown, [&](const Rect& shown) { return Overlap(room, shown); });
        placed.label->SetGivesWay(meets);
        // Only drawn labels go in, and without their margin. If A meets B and B meets C, but A and
        // C are apart, A hides B and C still shows.
        if (!meets) _shown.push_back(rect);
    }
}

}  // namespace engine
