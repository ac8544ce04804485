#pragma once

#include "engine/script/script.h"
#include "game/game.h"

namespace game {

/// Open or close windows: `Window: GameSettingsWindow`, or `Window: {windowName: ..., action: Close}`.
class InstructionWindow final : public Instruction {
public:
    enum class Type { Open, Close, CloseAll, CloseImmediate };

    static void Describe(engine::Type<InstructionWindow>& type);

    std::string Title() const override;
    Task Run(ScriptArgs) override;

private:
    Type action = Type::Open;
    std::string windowName;
};

}  // namespace game
