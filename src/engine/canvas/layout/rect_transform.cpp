/*
 * Keeps a rectangle's layout and its object's transform in agreement. Changes go through Alter,
 * which takes up the present state against the stored parent rectangle, applies the change, moves
 * the transform and passes a changed rectangle on to the rectangles below. The stored parent
 * rectangle is refreshed from above when that parent changes, and by JoinParent when the object is
 * enabled, gets another parent or is edited. A transform that was moved directly is noticed
 * because its position differs from the one last written here.
 */
#include "engine/canvas/layout/rect_transform.h"

namespace engine {

namespace {

// An entry that gives only `min` is a single point, since `max` copies it, and it has its pivot in
// the middle.
struct NamedAnchor {
    Vec2 min;
    Vec2 max = min;
    Vec2 pivot{0.5f};
};

constexpr std::array<std::string_view, 16> AnchorNames{
    "center",       "top",  "bottom", "left",   "right",    "top-left",    "top-right", "bottom-left",
    "bottom-right", "fill", "fill-x", "fill-y", "top-edge", "bottom-edge", "left-edge", "right-edge"};
// Matches AnchorNames index by index, so the two must change together. Entry 12, "top-edge", spans
// the full width at height 1 and has its pivot there, so the rectangle hangs down from the edge.
constexpr std::array<NamedAnchor, AnchorNames.size()> Anchors{{{{0.5f, 0.5f}},
                                                               {{0.5f, 1}},
                                                               {{0.5f, 0}},
                                                               {{0, 0.5f}},
                                                               {{1, 0.5f}},
                                                               {{0, 1}},
                                                               {{1, 1}},
                                                               {{0, 0}},
                                                               {{1, 0}},
                                                               {{0, 0}, {1, 1}},
                                                               {{0, 0.5f}, {1, 0.5f}},
                                                               {{0.5f, 0}, {0.5f, 1}},
                                                               {{0, 1}, {1, 1}, {0.5f, 1}},
                                                               {{0, 0}, {1, 0}, {0.5f, 0}},
                                                               {{0, 0}, {0, 1}, {0, 0.5f}},
                                                               {{1, 0}, {1, 1}, {1, 0.5f}}}};

/// One number for all sides, two for across and up, or four for left, bottom, right and top.
Vec4 ReadSides(const Node& node, Loader& loader) {
    if (node.items.size() != 2) return loader.Read<Vec4>(node);
    const Vec2 both = loader.Read<Vec2>(node);
    return {both, both};
}

NamedAnchor ReadAnchor(const Node& node, Loader& loader) {
    if (node.IsScalar()) return Anchors[node.AsChoice(AnchorNames)];
    const Vec4 sides = ReadSides(node, loader);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Alias("rect");
    type.Field("layout", &RectTransform::layout);
    type.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::Layout::ReadContent(const Node& node, Loader& loader) {
    if (!node.IsScalar()) node.ExpectKeys({"anchor", "pivot", "at", "size", "inset"});

    if (const Node* given = node.IsScalar() ? &node : node.Find("anchor")) {
        const NamedAnchor anchor = ReadAnchor(*given, loader);
        anchorMin = anchor.min;
        anchorMax = anchor.max;
        pivot = anchor.pivot;
        // Keeps the size on an axis where the anchors meet and clears it where they stretch: with
        // "fill-x", 100 by 40 becomes 0 by 40. This comes before "size" is read, so a size given
        // in content still counts.
        sizeDelta *= Vec2(glm::equal(anchorMin, anchorMax));
    }
    // Read after the anchor, which sets a pivot of its own. The anchor names work here too, but
    // only their `min` is used.
    if (const Node* given = node.Find("pivot")) pivot = ReadAnchor(*given, loader).min;
    if (const Node* given = node.Find("size")) loader.Read(sizeDelta, *given);

    // Starts from what content gave last time, so that leaving out "at" adds nothing to `anchored`
    // below.
    Vec2 at = written;
    if (const Node* given = node.Find("at")) loader.Read(at, *given);
    if (const Node* given = node.Find("inset")) {
        if (anchorMin == anchorMax) given->Fail("an inset needs an anchor that stretches");
        const Vec4 sides = ReadSides(*given, loader);
        for (int i = 0; i < 2; ++i) {
            if (anchorMin[i] == anchorMax[i]) continue;
            // Needs the final pivot. Insets of 10 left and 30 right give a size delta of -40 and,
            // with the pivot at 0.5, a position of 10 - 20 = -10: in a parent 100 wide it runs
            // from 10 to 70, with its centre 10 left of the middle.
            sizeDelta[i] = -(sides[i] + sides[i + 2]);
            at[i] = sides[i] + sizeDelta[i] * pivot[i];
        }
    }
    // What the transform has been moved by, as in a `repeat`, stays on top.
    anchored += at - std::exchange(written, at);
}

template <class Change>
void RectTransform::Alter(const Rect& parent, Change change) {
    // Both readings need the old parent and the old layout, so they come before anything is
    // overwritten. The second takes up a direct move of the transform, which would otherwise be
    // undone below.
    const Rect before = LocalRectIn(layout.parent);
    layout.anchored = AnchoredPositionIn(layout.parent);
    layout.parent = parent;
    change();

    layout.placedAt = AnchorPoint(parent) + layout.anchored;
    GetTransform().SetLocalPosition({layout.placedAt, GetTransform().LocalPosition().z});
    // Children depend on this rectangle in local space only, so a mere move leaves them alone and
    // the descent stops where nothing changed size or pivot.
    if (const Rect after = LocalRectIn(parent); after != before) ResizeChildren(GetObject(), after);
}

void RectTransform::ReadContent(const Node& node, Loader& loader) {
    Alter(FindParentRect(), [&] { layout.ReadContent(node, loader); });
}

Vec2 RectTransform::AnchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Alter(ParentRect(), [&] { layout.anchored = position; });
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // Brings `layout.parent` up to date first, since it may be stale while the object is inactive.
    JoinParent();
    Alter(layout.parent, [&] { layout.sizeDelta = size; });
}

Vec2 RectTransform::Size() const {
    return ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of Size: 160 wide in a parent of 200 with anchors at 0 and 1 gives a delta of
    // -40.
    SetSizeDelta(size - ParentRect().Size() * (layout.anchorMax - layout.anchorMin));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    JoinParent();
    Alter(layout.parent, [&] {
        layout.anchorMin = min;
        layout.anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    JoinParent();
    Alter(layout.parent, [&] { layout.pivot = pivot; });
}

Rect RectTransform::LocalRect() const {
    return LocalRectIn(ParentRect());
}

void RectTransform::Cover(const Rect& rect) {
    // The size goes first, because setting it also refreshes the `layout.parent` that the next
    // line measures from.
    SetSize(rect.Size());
    SetAnchoredPosition(rect.min + rect.Size() * layout.pivot - AnchorPoint(layout.parent));
}

void RectTransform::ResizeChildren(const SceneObject& object, const Rect& rect) {
    for (const auto& child : object.Children()) {
        if (const Ref<RectTransform> childRect = child->GetComponent<RectTransform>()) {
            childRect->Alter(rect, [] {});
        } else {
            // An object without a rectangle is passed through, so its descendants still follow the
            // nearest rectangle above them.
            ResizeChildren(*child, rect);
        }
    }
}

Rect RectTransform::ParentRect() const {
    // An inactive copy has not been told of its parent yet.
    return IsActiveAndEnabled() ? layout.parent : FindParentRect();
}

Rect RectTransform::FindParentRect() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? LocalRectOf(*parent) : Rect{};
}

// The point between the anchors at the pivot's fraction: for a parent from 0 to 200, anchors at
// 0.25 and 0.75 and a pivot of 0.5 it is 100.
Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.min +
           parent.Size() * (layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot);
}

Vec2 RectTransform::AnchoredPositionIn(const Rect& parent) const {
    const Vec2 local = GetTransform().LocalPosition();
    // An exact comparison works because `placedAt` is the very value given to the transform. While
    // they match, the anchored position holds whatever the parent's size; otherwise it is worked
    // out from where the transform stands.
    return local == layout.placedAt ? layout.anchored : local - AnchorPoint(parent);
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
    return {-layout.pivot * size, (1.0f - layout.pivot) * size};
}

// A transform that was placed in its new parent keeps that place; any other keeps its anchored position.
void RectTransform::JoinParent() {
    const Rect parent = FindParentRect();
    if (parent == layout.parent) return;
    // Measured against the new parent before Alter, whose own reading still uses the old one.
    const Vec2 anchored = AnchoredPositionIn(parent);
    Alter(parent, [&] { layout.anchored = anchored; });
}

Rect LocalRectOf(const SceneObject& object) {
    const Ref<RectTransform> nearest = object.GetComponentInParent<RectTransform>();
    return nearest ? nearest->LocalRect() : Rect{};
}

Rect WorldBounds(const Mat4& localToWorld, const Rect& local) {
    const Vec2 centre = localToWorld * Vec4(local.Center(), 0, 1);
    // Adds the extents of both transformed sides, which spares transforming four corners. A 100 by
    // 50 rectangle after a quarter turn gets half extents of 25 and 50.
    const Vec2 half = (glm::abs(Vec2(localToWorld[0]) * local.Size().x) +
                       glm::abs(Vec2(localToWorld[1]) * local.Size().y)) /
                      2.0f;
    return {centre - half, centre + half};
}

}  // namespace engine
