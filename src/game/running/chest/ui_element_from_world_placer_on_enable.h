#pragma once

#include "engine/canvas/widgets.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

/// Puts an element, anchored at the centre of its canvas, over where something in the world appears.
class UiElementFromWorldPlacerOnEnable final : public Component {
public:
    static void Describe(Type<UiElementFromWorldPlacerOnEnable>& type);

    void SetSelfPositionInUiSpace(const Transform& worldTransform) {
        SetSelfPositionInUiSpace(worldTransform.Position());
    }
    void SetSelfPositionInUiSpace(Vec3 worldPos);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<RectTransform> rectTransformToMove;  ///< Without one from content, that of its own object.
    Ref<Transform> target;
    Ref<Camera> targetCamera;  ///< The active rig's camera takes its place, and the main one stands in.
    bool runOnEnable = true;

    Ref<Canvas> _rootCanvas;
};

}  // namespace game
