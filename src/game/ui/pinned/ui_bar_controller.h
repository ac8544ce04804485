#pragma once

#include "engine/canvas/widgets.h"
#include "game/ui/pinned/circular_bar_data.h"

namespace engine {
class Camera;
}

namespace game {

class UI_CircleController;
class UI_RadialSprite;

/// One circular bar over an object of the world. It polls what it was given at that record's rate, and
/// switches itself off once the progress has reached its end: 0 for a bar that runs down, else 1.
class UI_BarController final : public Component {
public:
    static void Describe(Type<UI_BarController>& type);

    void SetData(CircularBarData data);
    /// Shows or hides it without stopping it.
    void SetVisible(bool visible);
    /// Tints it back to the gradient's start, hides it and runs `OnCompleted` once.
    void TurnOff();
    void TurnOffWithoutCallBack();
    /// Shown, it punches out and back; hidden, its object is deactivated.
    void SetBarVisiblityState(bool visible);
    /// Keeps the offset for the frames to come.
    void SetPositionInCanvas(Vec3 worldPoint, Vec2 worldOffset);

    void UpdateSliderValue(float value);
    void UpdateCircleColor(float value);
    void ResetSlider(bool endsOnZero, bool shouldTween);
    void UpdateSprites();
    void UpdateSpritesState();

    RectTransform& MainCanvas();
    Camera& TargetCamera();
    UI_CircleController& CircleController() const { return *circleController; }
    const CircularBarData& Data() const { return _data; }

    /// Without one from content, the circle controller on its own object.
    void AfterLoad();

    /// Set by whoever handed out the bar; it runs once.
    Handler<> OnCompleted;

private:
    void OnCreate() override;
    void OnEnable() override { SetBarVisiblityState(true); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    void UpdateText();
    void Place(Vec3 worldPoint);

    Ref<UI_CircleController> circleController;
    Ref<CanvasGroup> canvasGroup;
    Vec2 offset{0, 2};  ///< Metres above and beside the target, along the world's x and y.
    bool bUpdateColor = false;
    Ref<RectTransform> mCanvas;
    Ref<RichText> showText;
    std::vector<Ref<UI_RadialSprite>> radialSprites;

    CircularBarData _data;
    float _updateRateTimer = 0;
    Ref<RectTransform> _rectTransform;
    Vec3 _mBarInitialScale{1};
    Ref<Camera> _targetCamera;
};

}  // namespace game
