/*
 * Keeps a value within its bounds and shows it through the fill and the handle. Drags and changes
 * of the upper bound go through `SetValue`, which leaves the work to `SetValueWithoutNotify` and
 * then tells listeners.
 */
#include "engine/canvas/controls/slider.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // NaN is unequal even to itself, so `SetValue` would report a change each time.
    if (std::isnan(wanted)) wanted = minValue;
    value = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);

    const float fraction = NormalizedValue();
    if (fill) fill->SetFillAmount(fraction);
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::SetMaxValue(float bound) {
    maxValue = bound;
    // Even an unchanged value has to be shown anew: 5 of 10 fills half, 5 of 20 a quarter.
    SetValue(value);
}

void Slider::OnDrag(const Touch& touch) {
    const SceneObject& track = handle ? *handle->GetObject().Parent() : GetObject();
    const Rect rect = LocalRectOf(track);
    // On a track from -100 to 100, a finger at 50 gives 0.75.
    SetNormalizedValue(InverseLerp(rect.min.x, rect.max.x,
                                   track.GetTransform().InverseTransformPoint({touch.position, 0}).x));
}

}  // namespace engine
