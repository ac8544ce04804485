#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A rectangle that is anchored in the nearest rectangle above it, with y pointing up. The object's
/// transform stands at the pivot: set either the anchored position or the transform's, and the other
/// agrees. Content writes it as `rect:`; docs/canvas.md has the form.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    static constexpr int ExecutionOrder = -10000;

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the room between the anchors; where they meet, simply the size.
    Vec2 SizeDelta() const { return layout.sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size);

    // Fractions of the parent's rectangle, and for the pivot of this one. The anchored position stays.
    Vec2 AnchorMin() const { return layout.anchorMin; }
    Vec2 AnchorMax() const { return layout.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return layout.pivot; }
    void SetPivot(Vec2 pivot);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Moves and sizes it to cover `rect`, which is in the parent's space.
    void Cover(const Rect& rect);

    void ReadContent(const Node& node, Loader& loader);

private:
    /// One field, so that a copy of the object takes all of it.
    struct Layout {
        void ReadContent(const Node& node, Loader& loader);

        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{0};
        Vec2 anchored{0};
        Vec2 written{0};   ///< The part of `anchored` that content gave.
        Vec2 placedAt{0};  ///< The local position that `anchored` was turned into.
        Rect parent;       ///< The parent's rectangle at that time.
    };

    void OnEnable() override { JoinParent(); }
    void OnParentChanged() override { JoinParent(); }

    static void ResizeChildren(const SceneObject& object, const Rect& rect);
    Rect ParentRect() const;
    Rect FindParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec2 AnchoredPositionIn(const Rect& parent) const;
    Rect LocalRectIn(const Rect& parent) const;
    void JoinParent();
    /// Applies `change` to the layout, and moves the transform and the children to suit.
    template <class Change>
    void Alter(const Rect& parent, Change change);

    Layout layout;
};

/// The object's own rectangle, or else the nearest above it; empty when there is none.
Rect LocalRectOf(const SceneObject& object);
/// The upright rectangle around `local` in the world, which under a canvas is the screen.
Rect WorldBounds(const Mat4& localToWorld, const Rect& local);

}  // namespace engine
