/*
 * Turns a scroll position into the range of rows in the window and lays a pooled view over each.
 * Show first frees the views whose rows have left, then asks the source for rows that have none;
 * the source gets its views from TakeView, which finds a free one or makes another.
 */
#include "engine/canvas/scrolling/recycling_list.h"

namespace engine {

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Base<Control>();
    type.Field("spacing", &RecyclingList::spacing);
}

void RecyclingList::SetSource(Ref<RecyclingListSource> source) {
    _source = source;
    ReloadData();
}

void RecyclingList::ReloadData() {
    _rowCount = _source ? _source->RowCount() : 0;
    _rowHeight = _source ? std::max(1.0f, _source->RowHeight()) : 1;
    for (View& view : _views) view.row.reset();
    // Without this, Show would return early when the list is already at 0 and keep the old rows.
    _shown.reset();
    SetScrollPosition(0);
}

SceneObject& RecyclingList::TakeView(SceneObject& rowTemplate) {
    for (const View& view : _views) {
        // The view stays free until Show records its row, so a second call before that returns the
        // same one.
        if (!view.row && view.madeFrom.Get() == &rowTemplate) return *view.object;
    }
    const Ref<SceneObject> made = Instantiate(Ref(rowTemplate), GetTransform());
    _views.push_back({made, rowTemplate});
    return *made;
}

Ref<SceneObject> RecyclingList::ViewOfRow(int row) const {
    const auto view = std::ranges::find(_views, std::optional(row), &View::row);
    return view == _views.end() ? nullptr : view->object;
}

void RecyclingList::JumpToRow(int row, float seconds, Ease ease, Handler<> onArrived) {
    _onArrived = std::move(onArrived);
    Motion().GlideTo(row * Pitch(), seconds, ease);
    Show(ScrollPosition());
    // A jump without duration never glides, so its arrival is reported here and not in the late
    // update.
    if (!Motion().IsGliding()) OnGlideEnded();
}

void RecyclingList::Show(double position) {
    const Rect window = LocalRectOf(GetObject());
    if (std::exchange(_shown, std::pair(position, window)) == std::pair(position, window)) return;

    // With a pitch of 50, position 120 and a window 200 high, this gives rows 2 up to but not
    // including 7.
    const int first = std::max(0, FloorToInt(position / Pitch()));
    const int end = _source ? std::min(_rowCount, CeilToInt((position + window.Size().y) / Pitch())) : 0;
    for (View& view : _views) {
        // An empty optional compares less than any row, so idle views pass through here
        // harmlessly.
        if (view.row < first || view.row >= end) view.row.reset();
    }

    for (int row = first; row < end; ++row) {
        Ref<SceneObject> object = ViewOfRow(row);
        if (!object) {
            object = _source->RowView(*this, row);
            const auto view = std::ranges::find(_views, object, &View::object);
            if (view == _views.end()) throw std::logic_error("a row's view must be taken from its list");
            view->row = row;
        }
        // Subtracts as doubles and narrows only the small result, which stays exact enough far
        // down the list.
        const float top = window.max.y - static_cast<float>(row * Pitch() - position);
        object->GetComponent<RectTransform>()->Cover({{window.min.x, top - _rowHeight}, {window.max.x, top}});
    }
    for (const View& view : _views) view.object->SetActive(view.row.has_value());
}

}  // namespace engine
