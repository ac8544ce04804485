/*
 * Raises a virtual camera's noise amplitude and counts down until it sets it back to zero.
 * Starting a shake only sets the gain and the timer; the per-frame update ends it.
 */
#pragma once

#include "engine/graphics/cameras/virtual_camera.h"
#include "game/game.h"

namespace game {

/// Shakes a virtual camera for a moment of game time.
class CameraShakeEnforcer final : public Component {
public:
    static void Describe(Type<CameraShakeEnforcer>& type) {
        type.Field("m_vCam", &CameraShakeEnforcer::m_vCam);
        type.Field("f_intensity", &CameraShakeEnforcer::f_intensity);
        type.Field("f_time", &CameraShakeEnforcer::f_time);
        // The explicit pointer type picks the overload without arguments, since the name alone
        // would be ambiguous.
        type.Method<void (CameraShakeEnforcer::*)()>("ShakeCamera", &CameraShakeEnforcer::ShakeCamera);
    }

    void ShakeCamera() { ShakeCamera(f_intensity, f_time); }
    // A new shake replaces the running one, its remaining time included. A time of zero or less
    // stops the shake at once.
    void ShakeCamera(float intensity, float time) {
        m_vCam->SetAmplitudeGain(time > 0 ? intensity : 0);
        shaketimer = time;
    }

private:
    void OnCreate() override {
        if (!m_vCam) m_vCam = GetComponent<VirtualCamera>();
    }

    void OnUpdate() override {
        // Once the timer has run out the gain is left alone, so it is zeroed once per shake. With
        // 0.2 s and frames of 0.03 s, that happens on the seventh frame.
        if (shaketimer <= 0) return;
        shaketimer -= Time::Delta();
        if (shaketimer <= 0) m_vCam->SetAmplitudeGain(0);
    }

    Ref<VirtualCamera> m_vCam;
    float f_intensity = 2;
    float f_time = 0.2f;

    float shaketimer = 0;
};

}  // namespace game
