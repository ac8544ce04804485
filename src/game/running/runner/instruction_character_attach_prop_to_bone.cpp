/*
 * A script instruction that hangs a prop on a bone of the main runner, either the object itself or
 * by way of a template, at a position and an Euler rotation. It does its work within the call, so
 * the task it returns has nothing to wait for.
 */
#include "game/running/runner/instruction_character_attach_prop_to_bone.h"

#include "engine/text/format.h"
#include "game/running/runner/character.h"

namespace game {

// `engine::Type` is spelled out because the class's own enum `Type` hides it here.
void InstructionCharacterAttachPropToBone::Describe(
    engine::Type<InstructionCharacterAttachPropToBone>& type) {
    using Self = InstructionCharacterAttachPropToBone;
    type.Alias("AttachProp");
    type.Title("Attach Prop");
    type.Category("Norvane/Characters/Visuals/Attach Prop to bone");
    type.Field("m_Type", &Self::m_Type);
    type.Field("m_Prop", &Self::m_Prop);
    type.Field("m_Bone", &Self::m_Bone);
    type.Field("m_Position", &Self::m_Position);
    type.Field("m_Rotation", &Self::m_Rotation);
}

std::string InstructionCharacterAttachPropToBone::Title() const {
    // There is no running script to take arguments from, so the prop is looked up with empty ones.
    const Ref<SceneObject> prop = m_Prop.Get(ScriptArgs());
    return Format("Attach {0} {1} on player {2}", EnumName(m_Type), prop ? prop->Name() : "(none)", m_Bone);
}

Task InstructionCharacterAttachPropToBone::Run(ScriptArgs args) {
    const Ref<Character> runner = Character::Instance();
    const Ref<SceneObject> prop = m_Prop.Get(args);
    // Without a runner or a prop the instruction ends just as it does after success, and the
    // script cannot tell the two apart.
    if (!runner || !prop) return {};
    if (m_Type == Type::Instance) {
        runner->AttachInstance(m_Bone, prop, m_Position, FromEuler(m_Rotation));
    } else {
        runner->AttachTemplate(m_Bone, prop, m_Position, FromEuler(m_Rotation));
    }
    return {};
}

}  // namespace game
