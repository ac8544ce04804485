/*
 * Keeps root canvases fitted to the screen and registers enabled ones with the `CanvasSystem`,
 * which also calls `FitToScreen` when the screen's size changes. A nested canvas is registered but
 * keeps its own rectangle.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/screen.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder).Main();
}

Canvas& Canvas::RootCanvas() {
    const Ref<SceneObject> parent = GetObject().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    // Each outer canvas asks in turn, from its parent upwards, until one has none above it.
    return outer ? outer->RootCanvas() : *this;
}

void Canvas::AfterLoad() {
    if (!GetRectTransform()) GetObject().AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
}

void Canvas::OnEnable() {
    AfterLoad();
    FitToScreen();
    CanvasSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
    CanvasSystem::Current().Remove(*this);
}

void Canvas::OnParentChanged() {
    // A canvas moved out of another has become a root and must now cover the screen.
    if (IsActiveAndEnabled()) FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    GetRectTransform()->SetPivot({0.5f, 0.5f});
    // At scale 2 a screen of 1080 by 1920 gives a size of 540 by 960. Scaled by 2 about its centre
    // at (540, 960), it spans (0, 0) to (1080, 1920) in world space.
    GetRectTransform()->SetSize(Screen::Size() / Screen::Scale());
    GetTransform().SetLocalScale(Vec3(Screen::Scale()));
    GetTransform().SetPosition({Screen::Size() / 2.0f, 0});
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
    type.Method("SetInteractable", &CanvasGroup::SetInteractable);
    type.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

void SafeArea::OnUpdate() {
    const Rect fractions{Screen::SafeArea().min / Screen::Size(), Screen::SafeArea().max / Screen::Size()};
    RectTransform& rect = *GetComponent<RectTransform>();
    // Anchors are set only when they differ, so an unchanged screen costs no new layout.
    if (fractions != Rect{rect.AnchorMin(), rect.AnchorMax()}) rect.SetAnchors(fractions.min, fractions.max);
}

}  // namespace engine
