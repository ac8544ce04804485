/*
 * Keeps a UI image over a world transform by converting the target's position to the root canvas,
 * once in Setup and again at each late update.
 */
#include "game/ui/bubbles/image_at_world_position.h"

#include "engine/graphics/cameras/camera.h"
#include "game/core/widgets/widget_extensions.h"

namespace game {

void ImageAtWorldPosition::Describe(Type<ImageAtWorldPosition>& type) {
    type.Field("_targetCamera", &ImageAtWorldPosition::_targetCamera);
    type.Field("image", &ImageAtWorldPosition::image).Required();
}

void ImageAtWorldPosition::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
    _canvasRectTransform = GetComponentInParent<Canvas>()->RootCanvas().GetRectTransform();
}

void ImageAtWorldPosition::Setup(const Sprite& sprite, Color color, Ref<Transform> target,
                                 Handler<> onDisabled) {
    image->SetSprite(sprite);
    image->SetColor(color);
    _target = target;
    // Placed at once, so that a reused image does not wait at its last target's position for the
    // next late update.
    Place();
    // This replaces a callback that has not run yet, without running it.
    _onDisabled = std::move(onDisabled);
}

void ImageAtWorldPosition::Place() {
    // Without a target the image stays where it is.
    if (!_target) return;
    if (!_targetCamera) _targetCamera = Camera::Main();
    Extensions::SetPositionInCanvas(*_rectTransform, _target->Position(), *_targetCamera,
                                    *_canvasRectTransform);
}

}  // namespace game
