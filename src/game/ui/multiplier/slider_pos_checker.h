#pragma once

#include "engine/canvas/widgets.h"
#include "engine/tween/tween.h"
#include "game/core/variables/variables.h"

namespace game {

/// Sweeps a slider's marker back and forth without end.
class SliderPosChecker : public Component {
public:
    static void Describe(Type<SliderPosChecker>& type);

    /// From the left, in place of any earlier sweep.
    void StartTween();
    /// Pauses the sweep, or resumes it.
    void PauseTween() const;
    virtual void HandleValidTap() { onTapClaimed.Invoke(); }

    DesignerEvent<> onTapClaimed;
    /// Each start draws the seconds for one way from between these.
    Vec2 MinMaxDuration{0};

protected:
    void OnStart() override;

    virtual void ConfigureMoveTween();

    Ref<Slider> targetSlider;
    Tween MoveTween;

private:
    EaseReference easeType = Ease::OutQuad;
    bool beginOnStart = false;
};

/// Marks a slider for other components to find.
class SliderForZone final : public Component {};

}  // namespace game
