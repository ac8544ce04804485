/*
 * Runs a looping tween that moves the slider between 0 and its maximum, and checks at each update
 * which zone the value has entered. An entered zone becomes the active one through its own enter
 * event. A pointer press kills the tween, then raises the active zone's event and after it the
 * click event. `activeZone` points into `zones`, so that vector must not grow or shrink while the
 * control is in use.
 */
#include "game/ui/zoned_slider/zoned_slider.h"

#include "engine/input/input.h"
#include "engine/text/format.h"
#include "engine/tween/tweens.h"
#include "game/ui/zoned_slider/slider_images_manager.h"

namespace game {

void ZonedSlider::Describe(Type<ZonedSlider>& type) {
    using Self = ZonedSlider;
    type.Field("zones", &Self::zones);
    type.Field("sliderManager", &Self::sliderManager);
    type.Field("tweenTime", &Self::tweenTime);
    type.Field("easeType", &Self::easeType);
    type.Field("m_slider", &Self::m_slider);
    type.Field("currentValueText", &Self::currentValueText);
    type.Field("localizationTagId", &Self::localizationTagId);
    type.Field("onClick", &Self::onClick);
    type.Method("StartTween", &Self::StartTween);
    type.Method("InvokeInteractEvent", &Self::InvokeInteractEvent);
    type.Method("KilTween", &Self::KilTween);
    type.Method("PauseTween", &Self::PauseTween);
}

void ZonedSlider::AfterLoad() {
    if (!m_slider) m_slider = GetComponent<Slider>();
}

void ZonedSlider::OnCreate() {
    // The first zone counts as active until another is entered, so an early press has a zone to
    // act on.
    if (!zones.empty()) activeZone = &zones.front();
    if (sliderManager) sliderManager->InitializeArray(zones);
}

void ZonedSlider::StartTween() {
    tweener.Kill();
    m_slider->SetValue(0);
    // Yoyo runs alternate passes backwards: with a maximum of 1 and a `tweenTime` of 2, the value
    // is 1 after two seconds and 0 again after four.
    tweener = tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, m_slider->MaxValue(), tweenTime)
                  .SetEase(easeType)
                  .SetLoops(Tween::Forever, LoopType::Yoyo)
                  .OnUpdate({this, &ZonedSlider::ZoneCheckup});
    for (SliderZone& zone : zones) zone.RegisterEnterEvent({this, &ZonedSlider::OnEnter});
}

void ZonedSlider::OnUpdate() {
    if (Input::PointerWentDown()) InvokeInteractEvent();
}

void ZonedSlider::InvokeInteractEvent() {
    KilTween();
    if (!activeZone) return onClick.Invoke();
    activeZone->onInteract.Invoke();
    // A press can come before any zone was entered, when OnEnter has not yet set the text.
    if (currentValueText) ShowValueText(*activeZone);
    onClick.Invoke();
}

void ZonedSlider::KilTween() {
    tweener.Kill();
    tweener = {};
    // With the handlers gone, the active zone stays as it was at the stop, for later presses to
    // use.
    for (SliderZone& zone : zones) zone.UnRegisterEnterEvent({this, &ZonedSlider::OnEnter});
}

void ZonedSlider::PauseTween() {
    if (tweener.IsPlaying()) {
        tweener.Pause();
    } else {
        tweener.Play();
    }
}

// `zone` must be an element of `zones` and not a copy, as its index is worked out from its
// address: the third zone gives 2.
void ZonedSlider::OnEnter(const SliderZone& zone) {
    // The zones are this slider's own, so the one that was entered can be held as changeable.
    activeZone = &zones.at(&zone - zones.data());
    if (currentValueText) ShowValueText(zone);
}

void ZonedSlider::ShowValueText(const SliderZone& zone) {
    currentValueText->SetText(Format(localizationTagId.LocalizedText(), zone.textToDisplay));
}

// The active zone goes first. While it holds the value no other is tested, and once the value has
// left, the same call clears its mark, so that a return counts as entering. With zones 0 to 3 and
// 3 to 6 and the first active, a value of 4 fails the first test and enters the second, whose
// event moves `activeZone` there.
void ZonedSlider::ZoneCheckup() {
    const float value = m_slider->Value();
    if (activeZone && activeZone->IsWithin(value)) return;
    for (SliderZone& zone : zones) {
        if (&zone != activeZone) zone.IsWithin(value);
    }
}

}  // namespace game
