/*
 * Sets the text, look, clicks and visibility of widgets, and turns world points into canvas
 * points. The larger button helper is built from the smaller ones. Anchored positions go through
 * the camera's viewport, while the world position on a canvas goes through its screen point.
 */
#include "game/core/widgets/widget_extensions.h"

#include "engine/graphics/cameras/camera.h"

namespace game {

void Extensions::TrySetText(Ref<RichText> label, std::string_view text) {
    if (!label) return;
    label->SetText(text);
    label->GetObject().SetActive(!text.empty());
}

void Extensions::TrySetSprite(Ref<Image> image, const Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

void Extensions::TrySetActive(Ref<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

void Extensions::TrySetActive(Ref<Component> component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

void Extensions::TrySetColor(Ref<Graphic> graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

void Extensions::SetTextDetails(RichText& label, std::string_view text, Color color) {
    label.SetText(text);
    label.SetColor(color);
}

void Extensions::SetButtonAction(Button& button, const Handler<>& action) {
    button.onClick.RemoveAllListeners();
    if (action) button.onClick.AddListener(action);
}

void Extensions::SetButtonDetails(Button& button, std::string_view text, const Handler<>& action,
                                  Color fontColor) {
    // A button without a label still gets its action, and the text still counts towards showing
    // it.
    if (const auto label = button.GetComponentInChildren<RichText>()) SetTextDetails(*label, text, fontColor);
    SetButtonAction(button, action);
    button.GetObject().SetActive(action || !text.empty());
}

Vec2 Extensions::GetAnchoredPositionInCanvas(Vec3 worldPosition, const Camera& targetCamera,
                                             const RectTransform& rootCanvas) {
    // Viewport coordinates run from 0 to 1 across the view, so taking off 0.5 moves the origin to
    // the centre. On a canvas of 1000 by 600, the viewport point (0.75, 0.5) becomes (250, 0).
    return (Vec2(targetCamera.WorldToViewportPoint(worldPosition)) - 0.5f) * rootCanvas.Size();
}

void Extensions::SetPositionInCanvas(RectTransform& element, Vec3 worldPosition, const Camera& targetCamera,
                                     const RectTransform& rootCanvas) {
    element.SetAnchoredPosition(GetAnchoredPositionInCanvas(worldPosition, targetCamera, rootCanvas));
}

Vec3 CanvasExtensions::GetWorldPositionOnCanvas(const RectTransform& canvas, Vec3 objectWorldPosition,
                                                const Camera& worldCamera) {
    // The depth is the canvas's own, so the result lies in its plane and not at the object's
    // distance from the camera.
    return {Vec2(worldCamera.WorldToScreenPoint(objectWorldPosition)), canvas.GetTransform().Position().z};
}

}  // namespace game
