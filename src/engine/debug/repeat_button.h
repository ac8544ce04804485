#pragma once

#include "engine/canvas/controls/control.h"

namespace engine {

/// A button that acts as soon as it is pressed, and again and again, ever faster, while it is held: for
/// stepping a number. It counts real time, so it works while the game stands still.
class RepeatButton final : public Control {
public:
    static void Describe(Type<RepeatButton>& type);

    /// Before the first repeat, and between the first repeats, in seconds.
    static constexpr float FirstDelay = 0.45f;
    static constexpr float SlowestRepeat = 0.15f;
    static constexpr float FastestRepeat = 0.03f;

    bool LooksPressed() const override { return _held; }

    DesignerEvent<> onClick;

private:
    void OnPress(const Touch&) override;
    void OnRelease() override { _held = false; }
    void OnUpdate() override;

    bool _held = false;
    float _untilNext = 0;
    float _interval = SlowestRepeat;
};

}  // namespace engine
