/*
 * Places an interface element over a point in the world, seen through a chosen camera. OnCreate
 * finds the element, its canvas and the camera, and OnEnable then positions it.
 */
#include "game/running/chest/ui_element_from_world_placer_on_enable.h"

#include "engine/graphics/cameras/camera_rig.h"
#include "game/core/widgets/widget_extensions.h"

namespace game {

void UiElementFromWorldPlacerOnEnable::Describe(Type<UiElementFromWorldPlacerOnEnable>& type) {
    type.Field("rectTransformToMove", &UiElementFromWorldPlacerOnEnable::rectTransformToMove);
    type.Field("target", &UiElementFromWorldPlacerOnEnable::target);
    type.Field("targetCamera", &UiElementFromWorldPlacerOnEnable::targetCamera);
    type.Field("runOnEnable", &UiElementFromWorldPlacerOnEnable::runOnEnable);
}

void UiElementFromWorldPlacerOnEnable::OnCreate() {
    if (!rectTransformToMove) rectTransformToMove = GetComponent<RectTransform>();
    _rootCanvas = rectTransformToMove->GetComponentInParent<Canvas>();
    // The active rig's camera takes precedence over one assigned in the scene.
    if (const Ref<CameraRig> rig = CameraRig::Active()) targetCamera = rig->OutputCamera();
}

void UiElementFromWorldPlacerOnEnable::OnEnable() {
    // Used only when neither the scene nor a rig has given a camera.
    if (!targetCamera) targetCamera = Camera::Main();
    // Placed once per enabling, so the element doesn't follow a target that moves later.
    if (runOnEnable) SetSelfPositionInUiSpace(*target);
}

void UiElementFromWorldPlacerOnEnable::SetSelfPositionInUiSpace(Vec3 worldPos) {
    Extensions::SetPositionInCanvas(*rectTransformToMove, worldPos, *targetCamera,
                                    *_rootCanvas->GetComponent<RectTransform>());
}

}  // namespace game
