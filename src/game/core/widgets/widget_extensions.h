// Small helpers for labels, images and buttons. Those that begin with "Try" do nothing when their
// element is missing.
#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

namespace Extensions {

/// Also shows the label's object when there is a text, and hides it when there is none.
void TrySetText(Ref<RichText> label, std::string_view text);
void TrySetSprite(Ref<Image> image, const Sprite& sprite);
void TrySetActive(Ref<SceneObject> object, bool active);
/// Shows or hides the component's whole object.
void TrySetActive(Ref<Component> component, bool active);
void TrySetColor(Ref<Graphic> graphic, Color color);

void SetTextDetails(RichText& label, std::string_view text, Color color);
/// The action, which may be empty, replaces whatever code has hooked to the button.
void SetButtonAction(Button& button, const Handler<>& action);
/// Sets the first label below the button and its action, and hides a button that has neither.
void SetButtonDetails(Button& button, std::string_view text, const Handler<>& action, Color fontColor);

/// Where a point of the world appears, measured from the centre of the root canvas.
Vec2 GetAnchoredPositionInCanvas(Vec3 worldPosition, const Camera& targetCamera,
                                 const RectTransform& rootCanvas);
void SetPositionInCanvas(RectTransform& element, Vec3 worldPosition, const Camera& targetCamera,
                         const RectTransform& rootCanvas);

}  // namespace Extensions

struct CanvasExtensions {
    /// The point on a canvas that lies over a point of the world. Canvases cover the screen one to one,
    /// so no camera of theirs comes into it.
    static Vec3 GetWorldPositionOnCanvas(const RectTransform& canvas, Vec3 objectWorldPosition,
                                         const Camera& worldCamera);
};

namespace Constants::Colors {
inline Color YellowButton() {
    return Color::Parse("#FFB638").value();
}
}  // namespace Constants::Colors

}  // namespace game
