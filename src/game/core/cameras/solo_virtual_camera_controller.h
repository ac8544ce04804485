#pragma once

#include "engine/graphics/cameras/camera_rig.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "game/game.h"

namespace game {

/// Has the camera rig show one virtual camera alone, until it is told otherwise or is disabled.
class SoloVirtualCameraController final : public Component {
public:
    static void Describe(Type<SoloVirtualCameraController>& type) {
        type.Field("virtualCamera", &SoloVirtualCameraController::virtualCamera).Required();
        type.Method("SetVirtualCameraAsSolo", &SoloVirtualCameraController::SetVirtualCameraAsSolo);
        type.Method("SetVirtualCameraAsSoloOff", &SoloVirtualCameraController::SetVirtualCameraAsSoloOff);
    }

    void SetVirtualCameraAsSolo() { CameraRig::SetSolo(virtualCamera); }
    void SetVirtualCameraAsSoloOff() { CameraRig::SetSolo(nullptr); }

private:
    void OnDisable() override { SetVirtualCameraAsSoloOff(); }
    void OnDestroy() override { SetVirtualCameraAsSoloOff(); }

    Ref<VirtualCamera> virtualCamera;
};

}  // namespace game
