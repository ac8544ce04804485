/*
 * Sizes and places the children of layout groups. `Arrange` gathers the children and their wanted
 * sizes, has the subclass measure the block they form, fits the group's own rectangle to it if
 * asked, and has the subclass place them. It remembers the sizes and the rectangle it worked from,
 * and does nothing while both are the same. Nested groups are arranged while gathering, from the
 * inside out.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/rich_text.h"

namespace engine {

namespace {

void ArrangeIfGroup(const SceneObject& object) {
    const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) group->Arrange();
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("fitText", &LayoutElement::fitText);
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

Vec2 LayoutElement::PreferredSize(Vec2 ownSize) const {
    // `fitText` needs a `RichText` on the same object. One that wraps is measured at its present
    // width, so its height can change once it has been placed.
    if (fitText) ownSize = GetComponent<RichText>()->PreferredSize();
    // Only a negative value means "not set"; 0 is a real size.
    return {preferredWidth < 0 ? ownSize.x : preferredWidth,
            preferredHeight < 0 ? ownSize.y : preferredHeight};
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
    type.Field("fit", &LayoutGroup::fit);
}

void LayoutGroup::SetSpacing(float value) {
    spacing = value;
    // Spacing is not among the things that `Arrange` compares, so the remembered rectangle has to
    // go for it to take effect.
    _placedIn.reset();
}

void LayoutGroup::OnEnable() {
    CanvasSystem::Current().Add(*this);
}

void LayoutGroup::OnDisable() {
    CanvasSystem::Current().Remove(*this);
}

void LayoutGroup::Arrange() {
    // Placing can change what a child asks for: a narrower label is a taller one.
    constexpr int MostPasses = 3;
    // A pass that finds the sizes as the last one left them ends the loop. The limit stops sizes
    // that keep changing one another.
    for (int pass = 0; pass < MostPasses; ++pass) {
        Gather();
        Rect rect = LocalRectOf(GetObject());
        // Items hold sizes but no positions, so a child that is merely moved is not pulled back.
        if (_items == _placedItems && rect == _placedIn) return;

        const Vec2 needed = Measure(_items, rect.Size().x - 2 * padding.x);
        if (fit != Fit::None) {
            const Vec2 padded = needed + 2.0f * padding;
            GetComponent<RectTransform>()->SetSize({fit == Fit::Height ? rect.Size().x : padded.x,
                                                    fit == Fit::Width ? rect.Size().y : padded.y});
            // Read again after `SetSize`: the children go into the new rectangle, and remembering
            // the old one would make the next pass see a change.
            rect = LocalRectOf(GetObject());
        }

        const Rect room{rect.min + padding, rect.max - padding};
        // In a room 300 wide, a centred block of 200 starts 50 in. One of 400 starts at -50 and
        // sticks out equally on both sides.
        const Vec2 corner = room.min + (room.Size() - needed) * ToFractions(alignment);
        Place(_items, {corner, corner + needed}, room);
        _placedItems = _items;
        _placedIn = rect;
    }
}

void LayoutGroup::Gather() {
    _items.clear();
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->IsEnding()) continue;
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!rect || (element && element->IgnoreLayout())) continue;

        // Must come before the size is read, because a nested group that fits its content may
        // change its own rectangle.
        ArrangeIfGroup(*child);
        _items.push_back({rect, element ? element->PreferredSize(rect->Size()) : rect->Size()});
    }
}

void LineLayoutGroup::Describe(Type<LineLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("expand", &LineLayoutGroup::expand);
    type.Field("stretch", &LineLayoutGroup::stretch);
}

Vec2 LineLayoutGroup::Measure(std::span<const Item> items, float) const {
    Vec2 total{0};
    for (const Item& item : items) {
        // The first item adds no spacing: three of 50 with a spacing of 10 come to 50 + 60 + 60 =
        // 170. With no items the total stays 0.
        total[_axis] += item.size[_axis] + (&item == items.data() ? 0 : spacing);
        total[1 - _axis] = std::max(total[1 - _axis], item.size[1 - _axis]);
    }
    return total;
}

void LineLayoutGroup::Place(std::span<const Item> items, const Rect& block, const Rect& room) const {
    const int across = 1 - _axis;
    const Rect& line = expand ? room : block;
    // One spacing is added because n children have only n - 1 gaps. In a room of 320 with a
    // spacing of 10, three get 330 / 3 - 10 = 100 each. Without items the value is not used.
    const float share = (room.Size()[_axis] + spacing) / static_cast<float>(items.size()) - spacing;

    float taken = 0;
    for (const Item& item : items) {
        Vec2 size = item.size;
        if (expand) size[_axis] = share;
        if (stretch) size[across] = room.Size()[across];

        Vec2 corner = room.min + (room.Size() - size) * ToFractions(alignment);
        // Replaces the aligned place on the main axis, leaving alignment to decide only the other
        // one. A column runs down from the top, and the item's height comes off because `corner`
        // is its lower left.
        corner[_axis] = _axis == 0 ? line.min.x + taken : line.max.y - taken - size.y;
        item.rect->Cover({corner, corner + size});
        taken += size[_axis] + spacing;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::ColumnsIn(float width) const {
    constexpr float Tolerance = 0.01f;
    // Cells of 100 with a spacing of 10 fit three times into 320, as 330 / 110 = 3. The tolerance
    // keeps rounding from losing a column when `Place` passes in the width that `Measure` worked
    // out.
    return columns > 0 ? columns : std::max(1, ToInt((width + spacing + Tolerance) / (cellSize.x + spacing)));
}

Vec2 GridLayoutGroup::Measure(std::span<const Item> items, float width) const {
    const int perRow = ColumnsIn(width);
    const int rows = CeilToInt(static_cast<double>(items.size()) / perRow);
    // Seven items in three columns make three rows, 3 * 110 - 10 = 320 high. The width counts
    // every column even if the items do not fill one row, since `Place` finds the number of
    // columns from it again. Without items the height would be minus the spacing, hence the 0.
    return glm::max(Vec2(perRow, rows) * (cellSize + spacing) - spacing, 0.0f);
}

void GridLayoutGroup::Place(std::span<const Item> items, const Rect& block, const Rect&) const {
    const int perRow = ColumnsIn(block.Size().x);
    int index = 0;
    for (const Item& item : items) {
        // With three columns, item 4 falls in column 1 of row 1.
        const Vec2 offset = Vec2(index % perRow, index / perRow) * (cellSize + spacing);
        const Vec2 corner{block.min.x + offset.x, block.max.y - offset.y - cellSize.y};
        item.rect->Cover({corner, corner + cellSize});
        ++index;
    }
}

void RebuildLayout(const SceneObject& object) {
    // The parent goes first, because placing may resize a child whose own group then has to
    // arrange anew. Where nothing changed, `Arrange` returns early.
    ArrangeIfGroup(object);
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) RebuildLayout(*child);
    }
}

}  // namespace engine
