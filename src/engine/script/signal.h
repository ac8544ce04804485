#pragma once

#include <string>

#include "engine/events/listeners.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A name that scripts and code can raise and hear anywhere in the runtime, and a designer field that holds
/// one. Raising a signal without a name does nothing.
class Signal {
public:
    Signal() = default;
    explicit Signal(std::string name) : _name(std::move(name)) {}

    void ReadContent(const Node& node, Loader&) { _name = node.AsText(); }

    const std::string& Name() const { return _name; }
    /// The listeners run within the call.
    void Raise(Ref<SceneObject> invoker = {}) const;
    void AddListener(Handler<Ref<SceneObject>> handler) const;
    void RemoveListener(const Handler<Ref<SceneObject>>& handler) const;

private:
    std::string _name;
};

}  // namespace engine
