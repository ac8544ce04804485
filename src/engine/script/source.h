#pragma once

#include <memory>

#include "engine/script/script_node.h"

namespace engine {
namespace detail {

/// Null when the node is a constant.
std::unique_ptr<ValueSource> ReadValueSource(const Node& node, Loader& loader);

}  // namespace detail

/// A designer field whose value may be worked out at run time. Content gives a constant, one of `$self`,
/// `$target`, `$value` and `$player`, a variable as `$name`, or a value source such as `{Random: [1, 5]}`.
template <class T>
class Source {
public:
    Source() = default;
    Source(T constant) : _constant(std::move(constant)) {}

    void ReadContent(const Node& node, Loader& loader) {
        _source = detail::ReadValueSource(node, loader);
        if (!_source) loader.Read(_constant, node);
    }
    void CopyContent(const Source& original, const Cloner& cloner) {
        cloner.Copy(_constant, original._constant);
        cloner.Copy(_source, original._source);
    }

    T Get(const ScriptArgs& args) const {
        if (!_source) return _constant;
        const Value value = _source->Get(args);
        if (!value.template Fits<T>() && _source->ReadsOtherTypeAsAbsent()) return T{};
        return value.template As<T>();
    }
    /// For a node's title: what content gave, unless that is worked out at run time.
    const T& Constant() const { return _constant; }
    /// For a component's field, outside any script.
    T Get(SceneObject& self) const { return Get(ScriptArgs{self, self}); }

private:
    T _constant{};
    std::unique_ptr<ValueSource> _source;
};

using NumberSource = Source<double>;
using BoolSource = Source<bool>;
using ObjectSource = Source<Ref<SceneObject>>;

/// The base of instructions that act on one object: `target`, or without it the script's own.
class TransformInstruction : public Instruction {
public:
    static void Describe(Type<TransformInstruction>& type);

protected:
    /// Empty when the target is gone.
    Ref<SceneObject> Target(const ScriptArgs& args) const { return target ? target->Get(args) : args.self; }
    /// For a title.
    std::string TargetName() const {
        return target && target->Constant() ? target->Constant()->Name() : "Self";
    }

private:
    std::optional<ObjectSource> target;
};

/// The object that `$player` means: the first active one tagged "Player".
Ref<SceneObject> ScriptPlayer();

}  // namespace engine
