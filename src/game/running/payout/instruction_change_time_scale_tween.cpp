/*
 * Reads the target from the script arguments at each run, then sets the global time scale or
 * leaves a tween to move it.
 */
#include "game/running/payout/instruction_change_time_scale_tween.h"

#include "engine/tween/tweens.h"

namespace game {

void InstructionChangeTimeScaleTween::Describe(Type<InstructionChangeTimeScaleTween>& type) {
    type.Alias("EaseTimeScale");
    type.Title("Change Time Scale Tween");
    type.Category("Tween/Time Scale");
    type.Field("m_TimeScale", &InstructionChangeTimeScaleTween::m_TimeScale).Main();
    type.Field("m_TransitionDuration", &InstructionChangeTimeScaleTween::m_TransitionDuration);
}

Task InstructionChangeTimeScaleTween::Run(ScriptArgs args) {
    const auto target = static_cast<float>(m_TimeScale.Get(args));
    // From 0 to 0.4 jumps at once; from 1 to 0.4 glides for the default 0.25 seconds, unslowed by
    // the scale it changes.
    if (target > 0 && Time::Scale() == 0) {
        Time::SetScale(target);
    } else {
        tween::Value(this, Time::Scale(), target, m_TransitionDuration, &Time::SetScale).Unscaled();
    }
    return {};
}

}  // namespace game
