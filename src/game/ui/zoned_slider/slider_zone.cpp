/*
 * Tests a value against a half-open range, and remembers in `_inside` whether the last test hit,
 * so that a run of hits raises the enter event once.
 */
#include "game/ui/zoned_slider/slider_zone.h"

namespace game {

void SliderZone::Describe(Type<SliderZone>& type) {
    type.Field("textToDisplay", &SliderZone::textToDisplay);
    type.Field("textColor", &SliderZone::textColor);
    type.Field("min", &SliderZone::min);
    type.Field("max", &SliderZone::max);
    type.Field("backgroundSprite", &SliderZone::backgroundSprite);
    type.Field("backgroundColor", &SliderZone::backgroundColor);
    type.Field("iconSprite", &SliderZone::iconSprite);
    type.Field("iconColor", &SliderZone::iconColor);
    type.Field("onInteract", &SliderZone::onInteract);
    type.Property("SizeRatio", &SliderZone::SizeRatio);
    type.Property("TextToDisplay", &SliderZone::TextToDisplay);
    type.Property("Inside", &SliderZone::Inside, &SliderZone::SetInside);
}

// With `min` 2 and `max` 5, the values 1, 2, 4 and 5 give false, true, true and false, and of
// these 2 alone raises the event.
bool SliderZone::IsWithin(float v) {
    if (v < min || v >= max) {
        _inside = false;
        return false;
    }
    if (_inside) return true;
    // Raised before the mark is set, so a handler still reads Inside() as false.
    EnterEvent.Invoke(*this);
    _inside = true;
    return true;
}

}  // namespace game
