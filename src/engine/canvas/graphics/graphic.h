#pragma once

#include "engine/canvas/layout/rect_transform.h"
#include "engine/graphics/drawable.h"
#include "engine/math/color.h"

namespace engine {

class Painter;

/// Something flat that is painted into its object's rectangle: an image or a label. Under a canvas it is
/// part of the interface. Anywhere else it stands in the world, its units are metres, and the graphics
/// below it are painted with it, in the order of the hierarchy.
class Graphic : public Drawable {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether it stops a press from reaching what is behind it.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    bool Billboard() const { return billboard; }
    /// In the world: over everything that its camera shows.
    bool OnTop() const { return onTop; }

    /// Empty when the object has none.
    Ref<RectTransform> GetRectTransform() const;
    /// In the object's own space. Without a `RectTransform` a graphic fills the nearest one above it.
    virtual Rect LocalRect() const;
    /// The part of it that paint covers, in the object's own space.
    virtual Rect PaintedRect() { return LocalRect(); }

    virtual void Paint(Painter& painter) = 0;
    /// What an effect lights or traces.
    virtual void PaintSilhouette(Painter& painter, const Rect& rect, Color ink);

protected:
    Color color;
    bool raycastTarget = false;

private:
    void Draw(View& view) override;
    bool StandsInWorld() const override;

    bool billboard = false;  ///< In the world: faces the camera.
    bool onTop = false;      ///< In the world: nothing hides it.
};

}  // namespace engine
