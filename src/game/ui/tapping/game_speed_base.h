#pragma once

#include "engine/graphics/cameras/camera.h"

#include "game/game.h"

namespace game {

namespace events {

/// Carries how much of the tap speed-up is in use, 0..1, as a float.
inline constexpr std::string_view OnGameTapSpeedPercentChanged = "OnGameTapSpeedPercentChanged";

}  // namespace events

/// Speeds the game up by a step for each tap that is not on a control, and eases it back in between.
/// It rests while the game is paused, and leaves the time scale at 1 when it goes.
class GameSpeedBase : public Component {
public:
    static void Describe(Type<GameSpeedBase>& type);

    /// The next frame counts as a tap.
    void MarkVirtualButtonDown() { _virtualButtonDown = true; }

    virtual void ApproximateDown();
    virtual void ModifySpeed();
    virtual void ResetSpeed() { Time::SetScale(1); }
    void DispatchSpeedChangeEvent() const;

    /// A tap has come at top speed.
    DesignerEvent<> onTapStarted;
    /// Raised in every frame at about normal speed.
    DesignerEvent<> onTapFinished;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { ResetSpeed(); }

    float normalizationRate = 4;
    float maxTimeScale = 3;
    float tapTimeScaleIncrement = 0.05f;

private:
    void CountTap();
    void ShowParticlesOnTouches();
    void PlayParticleSystem(Vec2 screenPoint);

    bool haptic = false;
    float lowEnoughToleranceThreshold = 0.1f;
    Ref<Camera> targetCamera;
    Ref<SceneObject> tapParticleObject;
    bool tryUpdateMainCamera = true;

    bool _alreadyPressed = false;
    bool _virtualButtonDown = false;
    Ref<Camera> _mainCameraCache;
};

}  // namespace game
