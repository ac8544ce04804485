// The three kinds of node that a script runs. docs/scripts.md shows how content uses them.
//
// A node class describes its fields, title and category like any other class, and is registered with the
// types of its subsystem. Each node belongs to the list that holds it, and is copied with it.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace engine {

/// What a script runs with.
struct ScriptArgs {
    /// The object that the script runs on.
    Ref<SceneObject> self;
    /// The other party, such as a signal's invoker; without one, `self`.
    Ref<SceneObject> target;
    /// What the event carried, if anything.
    Value value;
};

class ScriptNode : public Object {
public:
    /// The title of its type, unless the node words one from its fields.
    virtual std::string Title() const;
    std::string Path() const override { return Title(); }
};

/// One step of a script. One that takes no time does its work and ends with `return {};`.
class Instruction : public ScriptNode {
public:
    virtual Task Run(ScriptArgs args) = 0;
};

/// A yes or no test.
class Condition : public ScriptNode {
public:
    virtual bool Run(const ScriptArgs& args) = 0;
};

/// Works out a value while a script runs.
class ValueSource : public ScriptNode {
public:
    virtual Value Get(const ScriptArgs& args) = 0;
    /// Called when what `Get` gave is not of the type that its reader takes: true when the reader is to
    /// take that type's empty value instead, false for an error.
    virtual bool ReadsOtherTypeAsAbsent() { return false; }
};

}  // namespace engine
