#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

/// An image that stays over an object of the world until its own object is deactivated.
class ImageAtWorldPosition final : public Component {
public:
    static void Describe(Type<ImageAtWorldPosition>& type);

    /// `onDisabled` runs once, when the image is next disabled.
    void Setup(const Sprite& sprite, Color color, Ref<Transform> target, Handler<> onDisabled);

    const Image& GetImage() const { return *image; }
    Ref<Transform> Target() const { return _target; }

private:
    void OnCreate() override;
    void OnLateUpdate() override { Place(); }
    void OnDisable() override { std::exchange(_onDisabled, {})(); }

    void Place();

    Ref<Camera> _targetCamera;  ///< Without one from content, the main camera.
    Ref<Image> image;

    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _canvasRectTransform;
    Ref<Transform> _target;
    Handler<> _onDisabled;
};

}  // namespace game
