// The general instructions that wait, branch, signal and remember.
#include "engine/script/nodes/naming.h"
#include "engine/script/save_slot.h"
#include "engine/script/script.h"
#include "engine/script/script_types.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

class InstructionWait final : public Instruction {
public:
    static void Describe(Type<InstructionWait>& type) {
        Name(type, "Wait", "Wait Seconds", "Time/Wait Seconds");
        type.Field("seconds", &InstructionWait::seconds).Main().Required();
        type.Field("real", &InstructionWait::real);
    }

    // The arguments are taken by value because this is a coroutine: its frame keeps its own copy
    // across the wait, whatever happens to the caller's.
    Task Run(ScriptArgs args) override {
        // Read once, before the wait begins; a source that changes afterwards does not alter a
        // wait under way.
        const auto length = static_cast<float>(seconds.Get(args));
        if (real) {
            co_await RealSeconds(length);
        } else {
            co_await Seconds(length);
        }
    }

private:
    NumberSource seconds;
    bool real = false;
};

class InstructionWaitFrames final : public Instruction {
public:
    static void Describe(Type<InstructionWaitFrames>& type) {
        Name(type, "WaitFrames", "Wait Frames", "Time/Wait Frames");
        // Not required: when it is left out, the wait is for 1 frame.
        type.Field("count", &InstructionWaitFrames::count).Main();
    }

    Task Run(ScriptArgs) override { co_await Frames(count); }

private:
    int count = 1;
};

class InstructionWaitEndOfFrame final : public Instruction {
public:
    static void Describe(Type<InstructionWaitEndOfFrame>& type) {
        Name(type, "WaitEndOfFrame", "Wait for the End of the Frame", "Time/Wait End of Frame");
    }

    Task Run(ScriptArgs) override { co_await EndOfFrame(); }
};

class InstructionWaitUntil final : public Instruction {
public:
    static void Describe(Type<InstructionWaitUntil>& type) {
        Name(type, "WaitUntil", "Wait Until", "Time/Wait Until");
        type.Field("conditions", &InstructionWaitUntil::conditions);
    }

    void ReadContent(const Node& node, Loader& loader) { conditions.ReadContent(node, loader); }

    Task Run(ScriptArgs args) override {
        // Captures the arguments by reference, which works because they and the lambda both live
        // in the coroutine frame until the wait ends. Each call tests the conditions again, so one
        // that changes when asked, such as Cooldown, is affected by every check. An empty list
        // holds at the first check.
        const auto holds = [&] { return conditions.AllHold(args); };
        co_await Until(holds);
    }

private:
    ConditionList conditions;
};

class InstructionIf final : public Instruction {
public:
    static void Describe(Type<InstructionIf>& type) {
        Name(type, "If", "If", "Flow/If");
        type.Field("if", &InstructionIf::conditions).Required();
        type.Field("then", &InstructionIf::whenTrue);
        type.Field("else", &InstructionIf::whenFalse);
    }

    // Not a coroutine: the conditions are tested once, during this call, and the task of the
    // chosen list is handed back for the caller to await. The next instruction therefore waits for
    // the whole branch. A branch left out is an empty list and gives an empty task.
    Task Run(ScriptArgs args) override { return (conditions.AllHold(args) ? whenTrue : whenFalse).Run(args); }

private:
    ConditionList conditions;
    ActionList whenTrue;
    ActionList whenFalse;
};

class InstructionRaiseSignal final : public Instruction {
public:
    static void Describe(Type<InstructionRaiseSignal>& type) {
        Name(type, "RaiseSignal", "Raise Signal", "Signals/Raise Signal");
        type.Field("signal", &InstructionRaiseSignal::signal).Main().Required();
    }

    Task Run(ScriptArgs args) override {
        // Raised during the call itself, before any task is awaited. The script's own object goes
        // along as the invoker, which an OnSignal event passes on when it fires.
        signal.Raise(args.self);
        // An empty task: the work is already done and there is nothing to wait for.
        return {};
    }

private:
    Signal signal;
};

/// Sets the variable to `to`, or leaves it, and then adds `add`.
class InstructionSetVariable final : public Instruction {
public:
    static void Describe(Type<InstructionSetVariable>& type) {
        Name(type, "SetVariable", "Set Variable", "Variables/Set Variable");
        type.Field("name", &InstructionSetVariable::name).Required();
        type.Field("to", &InstructionSetVariable::to);
        type.Field("add", &InstructionSetVariable::add);
        type.Field("saved", &InstructionSetVariable::saved);
    }

    Task Run(ScriptArgs args) override {
        SaveSlot& slot = SaveSlot::Current();
        // The old value is read only when there is no new one to set. With 5 stored, an add of 2
        // alone gives 7; a to of 3 with the same add gives 5, whatever was stored.
        const double base = to ? to->Get(args) : slot.Get(name);
        // The sum is made in double and narrowed to float only when stored.
        slot.Set(name, static_cast<float>(base + add.Get(args)), saved);
        return {};
    }

private:
    std::string name;
    // Optional, so that setting a variable to 0 can be told from leaving it as it is.
    std::optional<NumberSource> to;
    NumberSource add;
    bool saved = false;
};

class InstructionClearVariables final : public Instruction {
public:
    static void Describe(Type<InstructionClearVariables>& type) {
        Name(type, "ClearVariables", "Clear Variables", "Variables/Clear Variables");
    }

    Task Run(ScriptArgs) override {
        // Acts on the slot that is current when the instruction runs, the same one SetVariable
        // would write to at that moment.
        SaveSlot::Current().Clear();
        return {};
    }
};

}  // namespace

// The instruction classes above are visible only in this source file, so they can be registered
// only from here; a new one must join the list.
void RegisterFlowInstructions(TypeRegistry& types) {
    types.Add<InstructionWait, InstructionWaitFrames, InstructionWaitEndOfFrame, InstructionWaitUntil,
              InstructionIf, InstructionRaiseSignal, InstructionSetVariable, InstructionClearVariables>();
}

}  // namespace engine
