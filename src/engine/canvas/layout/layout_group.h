#pragma once

#include "engine/canvas/layout/alignment.h"
#include "engine/canvas/layout/rect_transform.h"

namespace engine {

/// The sides on which a layout group takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

/// Tells the layout group above what size to give this object, where its own is not the one.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    // A negative one leaves that side alone.
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float width) { preferredWidth = width; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float height) { preferredHeight = height; }

    bool IgnoreLayout() const { return ignoreLayout; }
    Vec2 PreferredSize(Vec2 ownSize) const;

private:
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Takes the width of the object's label or, where that wraps, its height.
    bool fitText = false;
    bool ignoreLayout = false;
};

/// Places its active children that have a rectangle, late in each frame in which they, their sizes or
/// its own have changed. In between it leaves them alone, so they can be animated.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    /// Places the children now, if anything has changed.
    void Arrange();

protected:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size{0};
        bool operator==(const Item&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The room that the items take, where `width` is to be had.
    virtual Vec2 Measure(std::span<const Item> items, float width) const = 0;
    /// `block` has the measured size, and is aligned within `room`.
    virtual void Place(std::span<const Item> items, const Rect& block, const Rect& room) const = 0;

    float spacing = 0;
    Alignment alignment = Alignment::Center;

private:
    void Gather();

    Vec2 padding{0};
    Fit fit = Fit::None;

    std::vector<Item> _items;
    std::vector<Item> _placedItems;
    std::optional<Rect> _placedIn;
};

/// Children side by side on one axis.
class LineLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LineLayoutGroup>& type);

protected:
    explicit LineLayoutGroup(int axis) : _axis(axis) {}

private:
    Vec2 Measure(std::span<const Item> items, float width) const override;
    void Place(std::span<const Item> items, const Rect& block, const Rect& room) const override;

    bool expand = false;   ///< The children share the whole length equally.
    bool stretch = false;  ///< The children take the whole breadth.

    int _axis;
};

/// From left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Equal cells in rows, from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

private:
    Vec2 Measure(std::span<const Item> items, float width) const override;
    void Place(std::span<const Item> items, const Rect& block, const Rect& room) const override;
    int ColumnsIn(float width) const;

    Vec2 cellSize{100, 100};
    int columns = 0;  ///< 0 for as many as fit.
};

/// Lays out the object and all below it at once, for code that goes on to read their rectangles.
void RebuildLayout(const SceneObject& object);

}  // namespace engine
