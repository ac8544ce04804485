#pragma once

#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/math/ease.h"
#include "engine/runtime/runtime.h"

namespace engine {

/// Puts the camera on its object where the leading virtual camera is: the solo one, or else the enabled
/// one of highest priority, the latest among equals. It glides from one to the next in real time.
class CameraRig final : public Component {
public:
    static void Describe(Type<CameraRig>& type);

    static constexpr int ExecutionOrder = Camera::ExecutionOrder;
    static constexpr Phase StepPhase = Phase::Cameras;

    /// The first enabled rig.
    static Ref<CameraRig> Active();
    static Ref<VirtualCamera> Solo();
    /// Shows only this camera, even a disabled one; an empty reference ends that.
    static void SetSolo(Ref<VirtualCamera> camera);

    Ref<Camera> OutputCamera() const { return GetComponent<Camera>(); }
    bool IsBlending() const { return _blendLeft > 0; }

    void Advance();

private:
    void OnEnable() override;
    void OnDisable() override;

    void BeginBlend(const VirtualCamera& next);

    float blendTime = 0.8f;
    Ease blendEase = Ease::InOutSine;

    Ref<VirtualCamera> _live;
    std::optional<CameraPose> _shown;
    /// How the last shot differed from the new one. Letting that fade, instead of mixing two places,
    /// keeps up with shots that move.
    CameraPose _difference;
    float _blendSeconds = 0;
    float _blendLeft = 0;
};

}  // namespace engine
