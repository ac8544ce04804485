#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/image.h"

namespace engine {

/// A value between two bounds, shown by how full an image is and by where a handle stands in its parent.
/// It is dragged from left to right; one that is not interactable is a progress bar.
class Slider final : public Control {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Kept within the bounds. Raises `onValueChanged` when that changes anything.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    float MaxValue() const { return maxValue; }
    void SetMaxValue(float bound);

    Ref<Image> FillImage() const { return fill; }
    Ref<RectTransform> Handle() const { return handle; }

    DesignerEvent<float> onValueChanged;

private:
    void OnEnable() override { SetValueWithoutNotify(value); }
    bool TakesPresses() const override { return Interactable(); }
    bool TakesDrags() const override { return true; }
    void OnPress(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<RectTransform> handle;
};

}  // namespace engine
