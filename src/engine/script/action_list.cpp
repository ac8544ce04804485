/*
 * Turns script nodes from content into lists of instructions and conditions, then runs or tests
 * them. Reading an action list wraps shorthand entries first and then builds each instruction
 * through the loader. A run gathers references to the instructions and hands them, with the
 * arguments, to a coroutine that awaits them one by one. Condition lists answer within the call
 * and stop at the first entry that decides.
 */
#include "engine/script/action_list.h"

namespace engine {
namespace {

/// Holds references, not the list, which may be destroyed while an instruction waits.
Task RunInOrder(std::vector<Ref<Instruction>> instructions, ScriptArgs args) {
    for (const Ref<Instruction> instruction : instructions) {
        // Checked on every pass, since the holder may go during an earlier wait. A lost
        // instruction ends the run; it is not skipped.
        if (!instruction) break;
        const Task step = instruction->Run(args);
        co_await step;
    }
}

/// A mapping with the key `call` or `if` needs no `Call:` or `If:` around it.
Node SpeltOut(const Node& item) {
    if (!item.Find("call") && !item.Find("if")) return item;
    Node typed = item;
    // The whole mapping moves one level down, so {call: X, with: 3} becomes {Call: {call: X, with:
    // 3}} and the instruction still finds both keys.
    typed.items = {item};
    typed.items[0].key = item.Find("if") ? "If" : "Call";
    return typed;
}

}  // namespace

void ActionList::ReadContent(const Node& node, Loader& loader) {
    Node list{.kind = Node::Kind::List};
    for (const Node& item : node.AsList()) list.items.push_back(SpeltOut(item));
    _instructions = ReadNodes<Instruction>(list, loader);
}

void ActionList::CopyContent(const ActionList& original, const Cloner& cloner) {
    cloner.Copy(_instructions, original._instructions);
}

TaskHandle ActionList::Start(SceneObject& self, Value value) const {
    return Run({self, self, std::move(value)}).Start(self);
}

Task ActionList::Run(ScriptArgs args) const {
    if (IsEmpty()) return {};
    std::vector<Ref<Instruction>> instructions;
    instructions.reserve(_instructions.size());
    for (const auto& instruction : _instructions) instructions.emplace_back(*instruction);
    return RunInOrder(std::move(instructions), std::move(args));
}

void ConditionList::ReadContent(const Node& node, Loader& loader) {
    _conditions = ReadNodes<Condition>(node, loader);
}

void ConditionList::CopyContent(const ConditionList& original, const Cloner& cloner) {
    cloner.Copy(_conditions, original._conditions);
}

bool ConditionList::AllHold(const ScriptArgs& args) const {
    return std::ranges::all_of(_conditions, [&](const auto& condition) { return condition->Run(args); });
}

bool ConditionList::AnyHolds(const ScriptArgs& args) const {
    // False for an empty list, unlike AllHold.
    return std::ranges::any_of(_conditions, [&](const auto& condition) { return condition->Run(args); });
}

}  // namespace engine
