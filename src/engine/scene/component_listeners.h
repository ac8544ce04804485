// How the physics worlds tell the components that listen on an object.
#pragma once

#include <cstddef>

#include "engine/runtime/log.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls `visit` with each component of `object` that is a `Listener` and is not ending, while the object
/// stays active. An error in one call is logged, and the others are still made.
template <class Listener, class Visitor>
void ForEachListenerOn(const SceneObject& object, const Visitor& visit) {
    // By index, since a listener may add components.
    for (std::size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && !component.IsEnding()) Guarded(component, [&] { visit(*listener); });
    }
}

/// The same on a collider's object, then on its body's object when that is another one.
template <class Listener, class Body, class Visitor>
void ForEachListenerOn(const Component& collider, const Ref<Body>& body, const Visitor& visit) {
    ForEachListenerOn<Listener>(collider.GetObject(), visit);
    if (body && &body->GetObject() != &collider.GetObject())
        ForEachListenerOn<Listener>(body->GetObject(), visit);
}

}  // namespace engine
