/*
 * Works out from the scene tree what is visible, where it lies on the screen and whether a press
 * there would reach it. `SeenAt` is the base: it sends canvas objects through masks and group
 * alphas, and world objects through the cameras. `PressPoint` tries several points inside that
 * rectangle and asks `Obstacle` what would take the press at each, while the screen description
 * prints the same rectangles. Nothing is cached, so each answer holds for the scene as it is at
 * the call.
 */
#include "drive/sight.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/tree_painter.h"
#include "engine/canvas/graphics/world_label.h"
#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/models/model.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "engine/physics/collider_presses.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace drive {
using namespace engine;

namespace {

// Compared with the product of the group alphas above an object: two nested groups at 0.2 give
// 0.04, which is unseen, while 0.3 and 0.2 give 0.06, which is seen.
constexpr float FaintestSeen = 0.05f;

/// Where a finger tries, as fractions of a rectangle.
constexpr std::array<Vec2, 5> Aims{
    {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}}};

template <class Test>
void Gather(const SceneObject& parent, const Test& test, std::vector<Ref<SceneObject>>& found) {
    // The parent itself is not tested, only what lies below it. An inactive child ends its whole
    // branch, and a match is added before the matches beneath it, so results run from the top
    // down.
    for (const auto& child : parent.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (test(*child)) found.emplace_back(*child);
        Gather(*child, test, found);
    }
}

template <class Test>
std::vector<Ref<SceneObject>> ActiveObjectsWhere(const Test& test) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& scene : detail::SceneHolders()) Gather(*scene, test, found);
    return found;
}

template <class T>
Ref<T> EnabledOn(const SceneObject& object) {
    // Looks at the component's own switch only. Whether the object is active has to be settled by
    // the caller.
    const Ref<T> component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

bool IsOnCanvas(const SceneObject& object) {
    return static_cast<bool>(object.GetComponentInParent<Canvas>());
}

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    // Rectangles that only touch still overlap, in one without area. World objects that are
    // reduced to a point depend on this: a point at (5, 5) on a 10 by 10 screen comes back as a
    // rectangle of no size, not as nothing.
    return both.min.x <= both.max.x && both.min.y <= both.max.y ? std::optional(both) : std::nullopt;
}

Rect ScreenRectOf(const SceneObject& object) {
    return WorldBounds(object.GetTransform().LocalToWorld(), LocalRectOf(object));
}

std::optional<Rect> SeenOnCanvas(const SceneObject& object) {
    std::optional<Rect> seen = Overlap(ScreenRectOf(object), {{0, 0}, Screen::Size()});
    float alpha = 1;
    // Climbs from the object to the top, because each level can hide it: a canvas that is off
    // hides everything below it, a group fades it further and a mask trims the rectangle. The loop
    // also ends once trimming has left nothing.
    for (const SceneObject* above = &object; above && seen; above = above->Parent().Get()) {
        if (above->GetComponent<Canvas>() && !EnabledOn<Canvas>(*above)) return std::nullopt;
        if (const Ref<CanvasGroup> group = EnabledOn<CanvasGroup>(*above)) alpha *= group->Alpha();
        if (IsMasking(*above)) seen = Overlap(*seen, ScreenRectOf(*above));
    }
    return alpha >= FaintestSeen ? seen : std::nullopt;
}

/// Centred on the box's own centre, which perspective puts beside the middle of its outline.
std::optional<Rect> SeenThrough(const Camera& camera, Vec3 centre, Vec3 halfSize) {
    // A centre with no positive depth is not in front of the camera, so the whole box counts as
    // unseen, even if a part of it reaches forward.
    const Vec3 middle = camera.WorldToScreenPoint(centre);
    if (middle.z <= 0) return std::nullopt;
    Vec2 half{0};
    // Projects the middles of three faces and keeps the largest offset in x and in y. Offsets of
    // (40, 5), (3, 60) and (10, 8) give a half size of (40, 60). A face middle that is not in
    // front of the camera is left out, since its projection would mean nothing.
    for (const Vec3 direction : {axis::Right, axis::Up, axis::Forward}) {
        const Vec3 side = camera.WorldToScreenPoint(centre + direction * halfSize);
        if (side.z > 0) half = glm::max(half, glm::abs(Vec2(side - middle)));
    }
    return Overlap({Vec2(middle) - half, Vec2(middle) + half}, camera.PixelRect());
}

/// The world box around the models that an object and those below it show; none when they show none.
std::optional<AlignedBox> ModelBounds(const SceneObject& object) {
    std::optional<AlignedBox> box;
    for (const Ref<MeshRenderer> renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        const Ref<Model> model = renderer->GetModel();
        if (!model || !renderer->Enabled()) continue;
        const Mesh& mesh = model->GetMesh();
        const Mat4 toWorld = renderer->GetTransform().LocalToWorld();
        // The three bits of the number choose the signs in x, y and z, so corner 5 is (1, -1, 1).
        // All eight are needed because after a rotation any of them may be the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            const Vec3 point(toWorld * Vec4(mesh.center + side * mesh.halfSize, 1));
            box = box ? AlignedBox{glm::min(box->min, point), glm::max(box->max, point)}
                      : AlignedBox{point, point};
        }
    }
    return box;
}

/// A label that gives way is not drawn; one that shows is seen where it is painted.
std::optional<std::optional<Rect>> SeenAsLabel(const SceneObject& object) {
    const Ref<WorldLabel> label = object.GetComponentInParent<WorldLabel>();
    const Ref<Camera> camera = Camera::Main();
    // The outer optional says whether the label rule applies at all. Left empty here, it sends the
    // caller on to colliders and models; filled with an empty inner one, as for a label that gives
    // way, it means the object is definitely not seen.
    if (!label || !label->IsActiveAndEnabled() || !label->ScreenRect() || !camera) return std::nullopt;
    if (label->GivesWay()) return std::optional<Rect>();
    return Overlap(*label->ScreenRect(), camera->PixelRect());
}

/// By its collider, a point where that is off; an object with none, such as a figure that only poses, by the
/// models it shows, and failing those a point.
std::optional<Rect> SeenInWorld(const SceneObject& object) {
    if (const auto asLabel = SeenAsLabel(object)) return *asLabel;
    const Vec3 position = object.GetTransform().Position();
    AlignedBox bounds{position, position};
    if (const Ref<Collider> collider = object.GetComponent<Collider>()) {
        // A disabled collider leaves the bounds at the bare position and does not fall through to
        // the models, as the branch below belongs to objects without a collider.
        if (collider->Enabled()) bounds = collider->Bounds();
    } else if (const auto shown = ModelBounds(object)) {
        bounds = *shown;
    }
    const Vec3 min = bounds.min;
    const Vec3 max = bounds.max;

    std::optional<Rect> seen;
    int depth = std::numeric_limits<int>::min();
    for (const Ref<Camera> camera : Camera::All()) {
        // A camera that draws into a texture puts nothing on the screen directly, and one whose
        // mask lacks the object's layer does not show it.
        if (camera->RenderTexture() != 0 || !camera->CullingMask().Contains(object.GetLayer())) continue;
        const auto through = SeenThrough(*camera, (min + max) / 2.0f, (max - min) / 2.0f);
        // Of the cameras that see the object, the one with the greatest depth decides. At equal
        // depth the later one in the list wins.
        if (!through || camera->Depth() < depth) continue;
        seen = through;
        depth = camera->Depth();
    }
    return seen;
}

/// Sorts as the canvases are painted: by layer, then by the way down from the top of the scene.
std::pair<int, std::vector<int>> PaintOrder(const SceneObject& object) {
    int layer = 0;
    std::vector<int> way;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        const Ref<Canvas> canvas = above->GetComponent<Canvas>();
        // The nearest canvas with an order other than 0 gives the layer; a 0 defers to the
        // canvases above. A canvas of order 0 inside one of order 5 therefore sorts at 5.
        if (canvas && layer == 0) layer = canvas->SortingOrder();
        // Put in at the front, so that the way reads from the top down. Vectors compare entry by
        // entry: {0, 2, 1} comes after its parent {0, 2} but before the parent's next sibling {0,
        // 3}.
        way.insert(way.begin(), above->SiblingIndex());
    }
    return {layer, way};
}

/// The outermost graphic that the object is painted with in the world, as one of the drawn things.
Ref<Graphic> PaintedWith(const SceneObject& object) {
    Ref<Graphic> outermost;
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const Ref<Graphic> graphic = EnabledOn<Graphic>(*above)) outermost = graphic;
    }
    return outermost;
}

/// How the cameras paint what is in the world: the pictures on top last, then by sorting order, and from
/// far to near. Meshes, which hide by depth, count as near as they are.
std::tuple<bool, int, float> WorldPaintOrder(const SceneObject& object, const Ref<Graphic>& graphic) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 position = (graphic ? graphic->GetObject() : object).GetTransform().Position();
    // Negated, so that a greater value means nearer and painted later: 3 units away gives -3,
    // which beats -8.
    const float nearness = camera ? -camera->WorldToScreenPoint(position).z : 0;
    return {graphic && graphic->OnTop(), graphic ? graphic->SortingOrder() : 0, nearness};
}

/// What would take a press that is meant for `object`; empty when nothing is in its way.
Ref<SceneObject> Obstacle(const SceneObject& object, Vec2 point) {
    const Ref<SceneObject> hit = CanvasSystem::Current().ObjectAt(point);
    if (!IsOnCanvas(object)) {
        // Anything hit on a canvas blocks an object in the world. Without such a hit, the
        // colliders matter only to an object that listens for presses itself; for others the way
        // counts as free.
        if (hit || !object.GetComponent<PressListener>()) return hit;
        const Ref<Collider> pressed = ColliderPresses::ColliderAt(point);
        // A collider on the object or below it is its own, not an obstacle.
        return pressed && !pressed->GetObject().IsWithin(object) ? &pressed->GetObject() : nullptr;
    }
    if (!hit || hit->IsWithin(object)) return {};
    // A press on part of a control belongs to the control. For a caption inside a button, a hit
    // anywhere within the button is no obstacle, while a hit outside it is one.
    if (const Ref<Control> control = object.GetComponentInParent<Control>();
        control && control->TakesPresses()) {
        return hit->IsWithin(control->GetObject()) ? nullptr : hit;
    }
    // Without a control to take the press, a hit matters only if it is painted after the object.
    // Something behind it does not stand in the way.
    return PaintOrder(*hit) > PaintOrder(object) ? hit : nullptr;
}

/// A control under a group that lets presses through is hit by nothing, and so has no obstacle either.
bool IsPassedThrough(const SceneObject& object, Vec2 point) {
    const Ref<Control> control = object.GetComponentInParent<Control>();
    return control && control->TakesPresses() && !CanvasSystem::Current().ObjectAt(point);
}

/// Empty for an object that shows nothing.
std::string Details(const SceneObject& object) {
    const Ref<Control> control = EnabledOn<Control>(object);
    if (!control && !EnabledOn<Graphic>(object) && !EnabledOn<Collider>(object)) return {};
    const auto seen = SeenAt(object);
    if (!seen) return {};

    std::string details;
    if (EnabledOn<RichText>(object)) details += fmt::format(" \"{}\"", *TextOf(object));
    if (control)
        details += fmt::format(" {}{}", control->GetType().name, control->IsInteractable() ? "" : " (off)");
    return details + fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", seen->min.x,
                                 Screen::Height() - seen->max.y, seen->Size().x, seen->Size().y);
}

std::string DescribeTree(const SceneObject& object, std::size_t depth) {
    if (!object.ActiveInHierarchy()) return {};
    std::string below;
    // Children are described first, because an object that shows nothing still gets a line with
    // its name if something below it shows. A branch with nothing to show leaves no text.
    for (const auto& child : object.Children()) below += DescribeTree(*child, depth + 1);
    const std::string details = Details(object);
    if (details.empty() && below.empty()) return {};
    return fmt::format("{}{}{}\n{}", std::string(2 * depth, ' '), object.Name(), details, below);
}

}  // namespace

std::vector<Ref<SceneObject>> FindTargets(std::string_view word) {
    auto targets =
        ActiveObjectsWhere([word](const SceneObject& object) { return PathEndsWith(object, word); });
    const auto labels = ActiveObjectsWhere(
        [word](const SceneObject& object) { return EnabledOn<RichText>(object) && TextOf(object) == word; });
    // Matches by path stay ahead of matches by text, and callers that take the first fitting one
    // rely on that order. An object that matches both ways is in the list twice.
    targets.insert(targets.end(), labels.begin(), labels.end());
    return targets;
}

std::optional<std::string> TextOf(const SceneObject& object) {
    const Ref<RichText> label = object.GetComponentInChildren<RichText>();
    return label ? std::optional(WithoutMarkup(label->Text())) : std::nullopt;
}

std::optional<Rect> SeenAt(const SceneObject& object) {
    const Vec3 scale = object.GetTransform().WorldScale();
    if (!object.ActiveInHierarchy() || scale.x == 0 || scale.y == 0) return std::nullopt;
    return IsOnCanvas(object) ? SeenOnCanvas(object) : SeenInWorld(object);
}

bool IsPaintedOver(const SceneObject& one, const SceneObject& other) {
    // Every canvas is painted over what the cameras show.
    const bool oneOnCanvas = IsOnCanvas(one);
    if (oneOnCanvas != IsOnCanvas(other)) return oneOnCanvas;
    if (oneOnCanvas) return PaintOrder(one) > PaintOrder(other);
    const Ref<Graphic> oneWith = PaintedWith(one), otherWith = PaintedWith(other);
    // Objects under the same outermost graphic are painted as parts of one thing, so their places
    // in the tree decide. Otherwise the order of the two whole graphics does.
    if (oneWith && oneWith == otherWith) return PaintOrder(one) > PaintOrder(other);
    return WorldPaintOrder(one, oneWith) > WorldPaintOrder(other, otherWith);
}

std::vector<Ref<SceneObject>> SeenInTheWorld() {
    return ActiveObjectsWhere([](const SceneObject& object) {
        const bool shows = EnabledOn<Graphic>(object) || EnabledOn<Collider>(object);
        return shows && !IsOnCanvas(object) && SeenAt(object);
    });
}

std::optional<Vec2> PressPoint(const SceneObject& object) {
    const auto seen = SeenAt(object);
    if (!seen) return std::nullopt;
    for (const Vec2 aim : Aims) {
        // The centre comes first in `Aims`, then points towards the edges, for objects that are
        // partly covered. For a rectangle at (100, 200) of size 200 by 100, the second aim is
        // (200, 285).
        const Vec2 point = seen->min + seen->Size() * aim;
        if (!Obstacle(object, point) && !IsPassedThrough(object, point)) return point;
    }
    return std::nullopt;
}

std::string WhyOutOfReach(const SceneObject& object) {
    const auto seen = SeenAt(object);
    if (!seen) return "cannot be seen";
    // Meant for use after `PressPoint` has found nothing. The centre was one of its aims, so if no
    // obstacle is there, the press must have passed through.
    const Ref<SceneObject> obstacle = Obstacle(object, seen->Center());
    return obstacle ? fmt::format("lets a press go to {}", obstacle->Path()) : "takes no presses";
}

std::vector<Ref<SceneObject>> PressableObjects() {
    return ActiveObjectsWhere([](const SceneObject& object) {
        const Ref<Control> control = object.GetComponent<Control>();
        // A control alone decides for its object: one that is not interactable is left out even if
        // a press listener and an enabled collider sit beside it.
        const bool answers = control ? control->IsInteractable()
                                     : object.GetComponent<PressListener>() && EnabledOn<Collider>(object);
        return answers && PressPoint(object);
    });
}

std::string DescribeScreen() {
    std::string lines;
    for (const Ref<SceneObject> top : Scenes::TopObjects()) lines += DescribeTree(*top, 0);
    return lines;
}

}  // namespace drive
