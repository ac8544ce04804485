#pragma once

#include "engine/canvas/widgets.h"
#include "engine/math/gradient.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// Fills a circular bar and tints it, at once or in a short tween. At most one value tween and one colour
/// tween run; in the waiting modes a new one is not started while the last still runs.
class UI_CircleController final : public Component {
public:
    static void Describe(Type<UI_CircleController>& type);

    void UpdateSliderValue(float value, bool shouldTween);
    /// Full when the bar runs down to zero, else empty.
    void ResetSlider(bool endsOnZero, bool shouldTween);
    void SetSliderMax() { UpdateVal(1); }
    void UpdateVal(float value) { circleBar->SetFillAmount(value); }
    void SetCircleSprite(const Sprite& sprite) { circleBar->SetSprite(sprite); }
    void UpdateSliderColor(Color color);
    /// To the gradient's colour at `key`.
    void UpdateCircleColorGradient(float key) { UpdateSliderColor(ColourGradient.Evaluate(key)); }

    /// The value tween's length, 0.09..0.9 s.
    float TweenAnimationTime() const { return std::clamp(f_valueTweenTime, 0.09f, 0.9f); }
    float Progress() const { return circleBar->FillAmount(); }
    const Gradient& GetColourGradient() const { return ColourGradient; }

    /// Without one from content, the image on its own object.
    void AfterLoad();

private:
    void OnCreate() override;
    void OnEnable() override {
        m_ltValue = {};
        m_ltColor = {};
    }

    Ref<Image> circleBar;
    float f_valueTweenTime = 0.32f;
    bool shouldWaitForTweenToNull = false;
    Gradient ColourGradient;
    bool b_ShouldTweenColor = true;
    bool b_shouldWaitColorToNull = true;

    Tween m_ltValue;
    Tween m_ltColor;
    bool m_colorPopulated = false;
};

}  // namespace game
