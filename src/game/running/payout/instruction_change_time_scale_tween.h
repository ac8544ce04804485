#pragma once

#include "engine/script/script.h"
#include "game/game.h"

namespace game {

/// Glides the time scale to a value, in real time, and finishes at once: `EaseTimeScale: 0.4`. A game that
/// stands still gets the value without a glide.
class InstructionChangeTimeScaleTween final : public Instruction {
public:
    static void Describe(Type<InstructionChangeTimeScaleTween>& type);

    Task Run(ScriptArgs args) override;

private:
    NumberSource m_TimeScale = 1.0;
    float m_TransitionDuration = 0.25f;
};

}  // namespace game
