#pragma once

#include "engine/canvas/widgets.h"
#include "engine/tween/tween.h"
#include "game/ui/localization/localization_data.h"
#include "game/ui/zoned_slider/slider_zone.h"

namespace game {

class SliderImagesManager;

/// A timing control: the slider's marker sweeps to and fro over coloured zones from the scene's start,
/// and the first tap stops it and raises the events of the zone under it. Later taps raise them again.
/// A value in no zone keeps the zone last entered.
class ZonedSlider final : public Component {
public:
    static void Describe(Type<ZonedSlider>& type);

    void StartTween();
    void InvokeInteractEvent();
    void KilTween();
    /// Pauses a running sweep, or resumes a paused one.
    void PauseTween();
    void OnEnter(const SliderZone& zone);

    /// Null without zones.
    const SliderZone* ActiveZone() const { return activeZone; }
    std::vector<SliderZone>& Zones() { return zones; }
    bool IsSweeping() const { return tweener.IsActive(); }

    /// Without one from content, the slider on its own object.
    void AfterLoad();

    /// Raised by every tap.
    DesignerEvent<> onClick;

private:
    void OnCreate() override;
    void OnStart() override { StartTween(); }
    void OnUpdate() override;

    void ZoneCheckup();
    void ShowValueText(const SliderZone& zone);

    std::vector<SliderZone> zones;
    Ref<SliderImagesManager> sliderManager;
    float tweenTime = 1;  ///< Seconds of one sweep.
    Ease easeType = Ease::Linear;
    Ref<Slider> m_slider;
    Ref<RichText> currentValueText;
    /// A format with one argument, the zone's text.
    LocalizationData::LocalizationTagId localizationTagId;

    Tween tweener;
    SliderZone* activeZone = nullptr;
};

}  // namespace game
