#pragma once

#include "engine/script/script.h"
#include "game/game.h"

namespace game {

/// Puts a prop, or a copy of one, on a bone of the main runner.
class InstructionCharacterAttachPropToBone final : public Instruction {
public:
    enum class Type { Template, Instance };

    static void Describe(engine::Type<InstructionCharacterAttachPropToBone>& type);

    std::string Title() const override;
    Task Run(ScriptArgs args) override;

private:
    Type m_Type = Type::Template;
    ObjectSource m_Prop;
    std::string m_Bone = "HandR";
    Vec3 m_Position{0};
    Vec3 m_Rotation{0};
};

}  // namespace game
