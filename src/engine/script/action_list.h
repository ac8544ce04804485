#pragma once

#include <memory>
#include <vector>

#include "engine/script/script_node.h"

namespace engine {

/// A designer field of instructions that run in order, each when the one before it has finished. An error
/// ends the run, and so does the end of the list's holder. Overriding a template replaces the whole list.
class ActionList {
public:
    void ReadContent(const Node& node, Loader& loader);
    void CopyContent(const ActionList& original, const Cloner& cloner);

    bool IsEmpty() const { return _instructions.empty(); }
    /// Runs at once up to the first wait, as a task that `self` owns.
    TaskHandle Start(SceneObject& self, Value value = {}) const;
    /// The run as a task, to be awaited or started.
    Task Run(ScriptArgs args) const;

private:
    std::vector<std::unique_ptr<Instruction>> _instructions;
};

/// A designer field of conditions. They are tested in order, and no further than the answer needs.
class ConditionList {
public:
    void ReadContent(const Node& node, Loader& loader);
    void CopyContent(const ConditionList& original, const Cloner& cloner);

    /// True for an empty list.
    bool AllHold(const ScriptArgs& args) const;
    bool AnyHolds(const ScriptArgs& args) const;

private:
    std::vector<std::unique_ptr<Condition>> _conditions;
};

/// Reads one node or a list of them.
template <class Kind>
std::vector<std::unique_ptr<Kind>> ReadNodes(const Node& list, Loader& loader) {
    std::vector<std::unique_ptr<Kind>> nodes;
    for (const Node& item : list.AsList()) {
        if (item.IsNull()) item.Fail("this entry is empty");
        nodes.push_back(loader.Read<std::unique_ptr<Kind>>(item));
    }
    return nodes;
}

}  // namespace engine
