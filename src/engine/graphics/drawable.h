#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Something flat and see-through in the world, such as a sprite, a label or particles. Those that a
/// camera sees are drawn after its meshes, by `sortingOrder` and then from far to near.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// Left out of every view for now, as a label that gives way to another is.
    bool LeftOut() const { return _leftOut; }
    void SetLeftOut(bool leftOut) { _leftOut = leftOut; }

protected:
    /// Appends to the view's quads. Not every frame is drawn, so it must change nothing that matters.
    virtual void Draw(View& view) = 0;
    /// Whether cameras should call `Draw`. It is asked again only when the hierarchy has changed.
    virtual bool StandsInWorld() const { return true; }

private:
    friend class Graphics;

    int sortingOrder = 0;
    bool _leftOut = false;
};

}  // namespace engine
