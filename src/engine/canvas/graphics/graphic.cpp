/*
 * Holds what graphics have in common, and settles which of them paint themselves in the world.
 * Draw paints the object with everything below it, so StandsInWorld turns down a graphic that such
 * a walk from above would reach, lest it be painted twice.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/shapes.h"
#include "engine/canvas/drawing/tree_painter.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Drawable>();
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("billboard", &Graphic::billboard);
    type.Field("onTop", &Graphic::onTop);
    type.Method("SetColor", &Graphic::SetColor);
    type.Method("SetAlpha", &Graphic::SetAlpha);
}

Ref<RectTransform> Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Rect Graphic::LocalRect() const {
    return LocalRectOf(GetObject());
}

void Graphic::PaintSilhouette(Painter& painter, const Rect& rect, Color ink) {
    PaintBox(painter, rect, 0, ink);
}

void Graphic::Draw(View& view) {
    TreePainter(onTop ? view.overlayQuads : view.quads, &view).Paint(GetObject());
}

// Under a canvas or another graphic, it is painted with that.
bool Graphic::StandsInWorld() const {
    for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // Only components before this one count on its own object: of two enabled graphics
            // there, the first stands in the world and its walk paints both. The break leaves just
            // the inner loop, so the canvas test still runs.
            if (component.get() == this) break;
            if (IsA<Graphic>(*component) && component->Enabled()) return false;
        }
        if (object->GetComponent<Canvas>()) return false;
    }
    return true;
}

}  // namespace engine
