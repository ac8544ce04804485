#pragma once

#include "engine/canvas/scrolling/scroller.h"

namespace engine {

class RecyclingList;

/// What a recycling list shows. An object implements it, so the list can tell when it is gone.
class RecyclingListSource {
public:
    virtual int RowCount() const = 0;
    virtual float RowHeight() const = 0;
    /// A view from `list.TakeRowView`, filled with that row.
    virtual Ref<SceneObject> RowView(RecyclingList& list, int row) = 0;

protected:
    ~RecyclingListSource() = default;
};

/// Scrolls any number of equally high rows with only as many views as can be seen. The views are its
/// children, as wide as it is, and have a `RectTransform`.
class RecyclingList final : public Scroller {
public:
    static void Describe(Type<RecyclingList>& type);

    void SetSource(Ref<RecyclingListSource> source);
    /// Asks the source for everything again, and goes back to the top.
    void ReloadData();

    /// An idle view that was made from this template, or a new one.
    template <class T>
    Ref<T> TakeRowView(Ref<T> rowTemplate) {
        return TakeView(rowTemplate->GetObject()).template GetComponent<T>();
    }
    SceneObject& TakeView(SceneObject& rowTemplate);
    /// Empty while the row is out of sight.
    Ref<SceneObject> ViewOfRow(int row) const;

    /// Brings the row to the top, or as near as the list's ends allow. A finger or another jump ends it
    /// without `onArrived`.
    void JumpToRow(int row, float seconds = 0, Ease ease = Ease::Linear, Handler<> onArrived = {});

private:
    struct View {
        Ref<SceneObject> object;
        Ref<SceneObject> madeFrom;
        std::optional<int> row;
    };

    double ContentHeight() override { return _rowCount * Pitch() - spacing; }
    void Show(double position) override;
    void OnGlideEnded() override { std::exchange(_onArrived, {})(); }
    double Pitch() const { return static_cast<double>(_rowHeight) + spacing; }

    float spacing = 0;

    Ref<RecyclingListSource> _source;
    int _rowCount = 0;
    float _rowHeight = 1;
    std::vector<View> _views;
    std::optional<std::pair<double, Rect>> _shown;
    Handler<> _onArrived;
};

}  // namespace engine
